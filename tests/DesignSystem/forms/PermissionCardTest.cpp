#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSPermissionCard.h"
#include "DesignSystem/forms/DSStatusLabel.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"

using namespace quendle;
using K = PermissionCardState::Kind;
using Tone = PermissionCardStyle::Tone;

TEST(PermissionCardStyle, ResolvesEveryState)
{
    const QString notNow = QStringLiteral("Not now");
    const QString openSettings = QStringLiteral("Open Settings\u2026");
    const QString openAgain = QStringLiteral("Open Settings Again");
    const QString checkAgain = QStringLiteral("Check Again");
    const QString cont = QStringLiteral("Continue");
    const std::nullopt_t none = std::nullopt;
    const std::pair<PermissionCardState, PermissionCardStyle> table[] = {
        {PermissionCardState::waitingInSettings(true),
         {QStringLiteral("Waiting for you to turn on Quendle in Settings"), Tone::neutral, checkAgain, true, notNow,
          true, openAgain}},
        {PermissionCardState::waitingInSettings(false),
         {QStringLiteral("Waiting for you to turn on Quendle in Settings"), Tone::neutral, checkAgain, true, notNow,
          false, openAgain}},
        {PermissionCardState::of(K::notRequested), {none, Tone::neutral, QStringLiteral("Allow\u2026"), true, notNow, false, none}},
        {PermissionCardState::of(K::granted), {QStringLiteral("Allowed"), Tone::ok, cont, true, none, false, none}},
        {PermissionCardState::of(K::denied),
         {QStringLiteral("Turned off in Settings"), Tone::warn, openSettings, true, notNow, false, none}},
        {PermissionCardState::of(K::unavailable),
         {QStringLiteral("Not available on this computer"), Tone::neutral, cont, true, none, false, none}},
        {PermissionCardState::of(K::info), {none, Tone::neutral, cont, true, none, false, none}},
        {PermissionCardState::of(K::waiting),
         {QStringLiteral("Answer the desktop prompt"), Tone::neutral, openSettings, true, notNow, false, checkAgain}},
        {PermissionCardState::of(K::needsRelaunch),
         {QStringLiteral("If you turned it on, the system applies it after Quendle reopens \u2014 setup continues here"),
          Tone::neutral, QStringLiteral("Relaunch Quendle"), true, notNow, false, openAgain}},
        {PermissionCardState::of(K::settingsOnly), {none, Tone::neutral, openSettings, true, notNow, false, none}},
    };
    for (const auto &[state, style] : table)
        EXPECT_EQ(PermissionCardStyle::resolve(state), style) << int(state.kind);
    EXPECT_NE(PermissionCardState::waitingInSettings(true), PermissionCardState::waitingInSettings(false));
    EXPECT_EQ(PermissionCardState::of(K::granted), (PermissionCardState{K::granted, true}));
}

namespace {
struct Shown {
    int action = 0, secondary = 0, link = 0;
    QWidget root;
    DSPermissionCard *card;

    explicit Shown(const PermissionCardState &state, std::optional<QString> detail = QStringLiteral("Look under Privacy"),
                   QString reason = QStringLiteral("Needed to count down to meetings."), int width = 600)
    {
        card = new DSPermissionCard(QStringLiteral("calendar"), QStringLiteral("#FF453A"), QStringLiteral("Calendars"), reason,
                                    state, detail,
                                    {[this] { ++action; }, [this] { ++secondary; }, [this] { ++link; }}, new QWidget, &root);
        auto *layout = new QVBoxLayout(&root);
        layout->addWidget(card);
        root.setAttribute(Qt::WA_DontShowOnScreen);
        root.resize(width, 900);
        root.show();
        QApplication::processEvents();
    }
};
} // namespace

TEST(DSPermissionCard, PartsFollowTheState)
{
    {
        Shown s(PermissionCardState::of(K::notRequested));
        EXPECT_EQ(s.card->statusBlock(), nullptr);
        EXPECT_EQ(s.card->actionButton()->title(), QStringLiteral("Allow\u2026"));
        ASSERT_NE(s.card->secondaryButton(), nullptr);
        EXPECT_EQ(s.card->secondaryButton()->title(), QStringLiteral("Not now"));
        EXPECT_EQ(s.card->linkButton(), nullptr);
        // The secondary button stands before the main one.
        EXPECT_LT(s.card->secondaryButton()->mapTo(s.card, QPoint()).x(), s.card->actionButton()->mapTo(s.card, QPoint()).x());
        s.card->secondaryButton()->click();
        s.card->actionButton()->click();
        EXPECT_EQ(s.secondary, 1);
        EXPECT_EQ(s.action, 1);
    }
    {
        Shown s(PermissionCardState::of(K::granted));
        ASSERT_NE(s.card->statusLabel(), nullptr);
        EXPECT_EQ(s.card->statusLabel()->title(), QStringLiteral("Allowed"));
        EXPECT_EQ(s.card->statusLabel()->color(), DS::Chrome::okText());
        EXPECT_TRUE(s.card->statusLabel()->showsIcon());
        EXPECT_EQ(s.card->statusLabel()->symbol(), QStringLiteral("checkmark.circle.fill"));
        EXPECT_EQ(s.card->detailText(), nullptr); // never the detail once granted
        EXPECT_EQ(s.card->actionButton()->title(), QStringLiteral("Continue"));
        EXPECT_EQ(s.card->secondaryButton(), nullptr);
        EXPECT_EQ(s.card->linkButton(), nullptr);
    }
    {
        Shown s(PermissionCardState::of(K::denied));
        EXPECT_EQ(s.card->statusLabel()->symbol(), QStringLiteral("exclamationmark.triangle.fill"));
        EXPECT_EQ(s.card->statusLabel()->color(), DS::Chrome::warnText());
        ASSERT_NE(s.card->detailText(), nullptr);
        EXPECT_EQ(s.card->detailText()->text(), QStringLiteral("Look under Privacy"));
        EXPECT_EQ(s.card->statusBlock()->accessibleName(), QStringLiteral("Turned off in Settings. Look under Privacy"));
    }
    {
        Shown s(PermissionCardState::waitingInSettings(true));
        ASSERT_NE(s.card->spinner(), nullptr);
        EXPECT_FALSE(s.card->statusLabel()->showsIcon());
        EXPECT_EQ(s.card->spinner()->parentWidget(), s.card->statusLabel());
        EXPECT_NEAR(s.card->spinner()->geometry().right() + 1 + 8, s.card->statusLabel()->titleRect().left(), 1);
        // Wrapped status and detail get the whole height their lines need.
        for (QWidget *w : {static_cast<QWidget *>(s.card->statusLabel()), static_cast<QWidget *>(s.card->detailText())})
            EXPECT_GE(w->height(), w->heightForWidth(w->width()));
        ASSERT_NE(s.card->linkButton(), nullptr);
        EXPECT_EQ(s.card->linkButton()->title(), QStringLiteral("Open Settings Again"));
        s.card->linkButton()->click();
        EXPECT_EQ(s.link, 1);
        // The owner's re-check ends: the symbol takes the spinner's place.
        s.card->setState(PermissionCardState::waitingInSettings(false));
        EXPECT_EQ(s.card->spinner(), nullptr);
        EXPECT_TRUE(s.card->statusLabel()->showsIcon());
        EXPECT_EQ(s.card->statusLabel()->symbol(), QStringLiteral("info.circle"));
        EXPECT_EQ(s.card->actionButton()->title(), QStringLiteral("Check Again"));
    }
    {
        Shown s(PermissionCardState::of(K::waiting));
        EXPECT_EQ(s.card->actionButton()->title(), QStringLiteral("Open Settings\u2026"));
        EXPECT_EQ(s.card->linkButton()->title(), QStringLiteral("Check Again"));
    }
    for (K kind : {K::info, K::settingsOnly}) {
        Shown s(PermissionCardState::of(kind));
        EXPECT_EQ(s.card->statusBlock(), nullptr);
        EXPECT_EQ(s.card->detailText(), nullptr);
    }
}

TEST(DSPermissionCard, HandBuiltStyleAndWidth)
{
    Shown s(PermissionCardState::of(K::info));
    EXPECT_TRUE(s.card->actionButton()->isEnabled());
    PermissionCardStyle off = s.card->style();
    off.actionEnabled = false;
    s.card->setStyle(off);
    EXPECT_FALSE(s.card->actionButton()->isEnabled());
    s.card->actionButton()->click();
    EXPECT_EQ(s.action, 0);

    QString longReason;
    for (int i = 0; i < 30; ++i)
        longReason += QStringLiteral("A long reason that keeps going. ");
    Shown wide(PermissionCardState::of(K::granted), std::nullopt, longReason, 1200);
    EXPECT_LE(wide.card->width(), 440);
    EXPECT_GT(wide.card->width(), 400);
    EXPECT_LE(wide.card->sizeHint().width(), 440);
}
