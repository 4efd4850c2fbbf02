#include "Wembrel/ai/AILimitsViews.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPressButton.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QDir>
#include <QGraphicsOpacityEffect>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime viewsNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

UsageWindow viewsWindow(const QString &id, double p, std::optional<QDateTime> resets, QDateTime observed = viewsNow)
{
    return UsageWindow{id, id == "h5" ? "5 h" : "7 d", p, resets, std::nullopt, "t", observed};
}

ProviderUsage viewsReading(AIProviderID provider, QList<UsageWindow> windows,
                           std::optional<ClaudeAccount> account = std::nullopt)
{
    return ProviderUsage{provider, windows, std::nullopt, viewsNow, account};
}

} // namespace

TEST(AILimitsViewModel, CardsFollowFreshnessAndAccounts)
{
    AILimitsViewModel::Input in;
    in.usages = {
        viewsReading(AIProviderID::claudeCode, {viewsWindow("h5", 49.5, viewsNow.addSecs(3600)), viewsWindow("d7", 20, {})},
                     ClaudeAccount{"a1", QString("me@x.io")}),
        viewsReading(AIProviderID::claudeCode, {viewsWindow("h5", 70, viewsNow)}),                       // reset waiting
        viewsReading(AIProviderID::codex, {viewsWindow("h5", 120, {}, viewsNow.addSecs(-2000))}),          // stale
    };
    in.severalClaudeAccounts = true;
    const auto cards = AILimitsViewModel::cards(in, viewsNow, QTimeZone::utc());
    ASSERT_EQ(cards.size(), 3);

    EXPECT_EQ(cards[0].name, "me@x.io");
    EXPECT_TRUE(cards[0].nameIsAccount);
    EXPECT_EQ(cards[0].percentText, "50%");
    EXPECT_EQ(cards[0].windowText, "of 5 h");
    EXPECT_EQ(cards[0].opacity, 1.0);
    EXPECT_TRUE(cards[0].hero);
    EXPECT_EQ(cards[0].focusLabel, "Claude Code limits, me@x.io");
    EXPECT_EQ(cards[0].focusID, "ai.limits.claudeCode.a1");
    EXPECT_TRUE(cards[0].footer.contains("7 d 20%")) << cards[0].footer.toStdString();
    EXPECT_EQ(cards[0].focusColumn, 0);

    EXPECT_FALSE(cards[1].showValue);
    EXPECT_EQ(cards[1].barValue, 0);
    EXPECT_EQ(cards[1].paceText, QString::fromUtf8("Reset \u00B7 waiting for new data"));
    EXPECT_EQ(cards[1].opacity, 0.55);
    EXPECT_EQ(cards[1].name, "Claude Code"); // no account: the provider's title
    EXPECT_FALSE(cards[1].hero);
    EXPECT_EQ(cards[1].focusColumn, 1);

    EXPECT_TRUE(cards[2].showValue);
    EXPECT_TRUE(cards[2].paceText.startsWith("as of "));
    EXPECT_FALSE(cards[2].warn);
    EXPECT_FALSE(cards[2].footer.contains("Resets"));
    EXPECT_EQ(cards[2].focusColumn, 1);
    EXPECT_EQ(AILimitsViewModel::clampedBar(cards[2].barValue), 1.0);
    EXPECT_EQ(AILimitsViewModel::clampedBar(-0.2), 0.0);

    // Only fresh readings make the chip.
    const auto chip = AILimitsViewModel::chip(in, viewsNow, QTimeZone::utc());
    ASSERT_EQ(chip.size(), 1);
    EXPECT_EQ(chip[0].rowID, "claudeCode.a1");

    AILimitsViewModel::Input one;
    one.usages = {in.usages[2]};
    const auto single = AILimitsViewModel::cards(one, viewsNow);
    EXPECT_EQ(single[0].focusColumns, 2);
    EXPECT_EQ(single[0].name, "Codex");
}

TEST(AILimitsViews, SectionAndChipLayOut)
{
    const auto clock = [] { return viewsNow; };
    AILimitsSection empty(AILimitsViewModel::Input{}, clock);
    empty.resize(516, 40);
    empty.show();
    auto *hint = empty.findChild<QWidget *>("hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->height(), 32);

    AILimitsViewModel::Input in;
    in.usages = {viewsReading(AIProviderID::claudeCode, {viewsWindow("h5", 82, viewsNow.addSecs(5400))}),
                 viewsReading(AIProviderID::codex, {viewsWindow("h5", 30, {}, viewsNow.addSecs(-5000))})};
    AILimitsSection section(in, clock);
    section.resize(516, 90);
    section.show();
    QCoreApplication::processEvents();
    auto *claude = section.findChild<QWidget *>("ai.limits.claudeCode");
    auto *codex = section.findChild<QWidget *>("ai.limits.codex");
    ASSERT_TRUE(claude && codex);
    EXPECT_EQ(claude->height(), 90);
    EXPECT_EQ(claude->width(), codex->width());
    EXPECT_EQ(codex->x() - (claude->x() + claude->width()), 12);
    EXPECT_FALSE(claude->graphicsEffect());
    ASSERT_TRUE(codex->graphicsEffect()); // stale: drawn faded
    EXPECT_EQ(claude->findChild<AILimitBar *>("bar")->height(), 4);
    EXPECT_EQ(claude->findChild<DSLabel *>("pace")->height(), 14);

    int toggles = 0;
    AILimitsInline chip(in, [&] { ++toggles; }, clock);
    chip.show();
    EXPECT_EQ(chip.shownItems().size(), 1);
    EXPECT_EQ(chip.button()->height(), 24);
    EXPECT_EQ(chip.button()->toolTip(), "Show the limits");
    chip.button()->click();
    EXPECT_EQ(toggles, 1);
}

TEST(AILimitsViews, SnapshotsRender)
{
    registerAILimitsSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("ai/limits")), 3);
}
