#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/controls/CountdownRing.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/IconTile.h"
#include "DesignSystem/snapshots/PointerSimulation.h"

using namespace quendle;
using Action = AlertCardModel::Action;

namespace {
AlertCardModel model(QList<Action> secondary = {}, std::optional<Action> primary = std::nullopt,
                     std::optional<QString> detail = std::nullopt, qint64 count = 1)
{
    return AlertCardModel(QStringLiteral("id"), AlertCardPlan{ QStringLiteral("bolt.fill"), std::nullopt, std::nullopt,
                          QStringLiteral("#FF9F0A"), QStringLiteral("Timer"), std::nullopt,
                          QStringLiteral("Tea is ready"), {}}, primary, secondary, count, 6, 0, detail);
}

const Action a{QStringLiteral("A"), QStringLiteral("plus")};
const Action b{QStringLiteral("B"), QStringLiteral("minus")};
const Action c{QStringLiteral("C"), QStringLiteral("checkmark")};

// Shows a card inside an owner at the card's width, as the notch window does.
struct Shown {
    QWidget owner;
    AlertCard *card;
    int primary = 0, dismiss = 0;
    QList<int> secondary;
    QList<bool> hover;

    Shown(const AlertCardModel &m, AlertCardSize size, AlertCountdown countdown = {6, std::nullopt, 3.0})
    {
        auto *layout = new QVBoxLayout(&owner);
        layout->setContentsMargins(16, 14, 16, 14);
        card = new AlertCard(
            m, countdown, size, [this] { ++primary; }, [this](int i) { secondary << i; }, [this] { ++dismiss; },
            [this](bool h) { hover << h; });
        layout->addWidget(card);
        owner.setAttribute(Qt::WA_DontShowOnScreen);
        owner.resize(int(card->metrics().width) + 32, 200);
        owner.show();
        QApplication::processEvents();
    }
};
} // namespace

TEST(AlertCardModel, KeepsTwoSecondaryActionsAndACountOfAtLeastOne)
{
    AlertCardModel m = model({a, b, c, a});
    EXPECT_EQ(m.secondary(), (QList<Action>{a, b}));
    m.setSecondary({a});
    EXPECT_EQ(m.secondary(), (QList<Action>{a}));
    for (qint64 count : {0, -5, 1}) {
        AlertCardModel n = model({}, std::nullopt, std::nullopt, count);
        EXPECT_EQ(n.count(), 1);
        EXPECT_FALSE(n.countLabel());
    }
    m.setCount(2);
    EXPECT_EQ(m.countLabel(), QStringLiteral("\u00D72"));
    m.setCount(0);
    EXPECT_EQ(m.count(), 1);
    EXPECT_FALSE(m.detailSwatchHex || m.detailChip || m.detailMono || m.sticky);
}

TEST(AlertCardModel, ButtonTitlesAndEquality)
{
    EXPECT_EQ(model({a, b}, c).buttonTitles(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(model({a, b}).buttonTitles(), (QStringList{"A", "B"}));
    EXPECT_TRUE(model().buttonTitles().isEmpty());
    AlertCardModel x = model(), y = model();
    EXPECT_EQ(x, y);
    y.setCount(3);
    EXPECT_NE(x, y);
    y = model();
    y.sticky = true;
    EXPECT_NE(x, y);
}

TEST(AlertCardView, RegularLayoutFollowsDetailAndChip)
{
    {
        Shown s(model({}, c), AlertCardSize::regular);
        EXPECT_EQ(s.card->detailRow(), nullptr);
        EXPECT_EQ(s.card->textBlock()->layout()->spacing(), 2);
        EXPECT_EQ(s.card->topRow()->maximumHeight(), QWIDGETSIZE_MAX) << "natural height without a detail";
        ASSERT_EQ(s.card->buttons().size(), 1);
        EXPECT_EQ(s.card->buttons()[0]->width(), s.card->width()) << "a lone primary spans the row";
    }
    {
        AlertCardModel m = model();
        m.detailChip = ResultChip{QStringLiteral("ok"), ResultChip::Tone::ok};
        Shown s(m, AlertCardSize::regular);
        ASSERT_NE(s.card->detailRow(), nullptr);
        EXPECT_EQ(s.card->textBlock()->layout()->spacing(), 2);
        EXPECT_EQ(s.card->topRow()->maximumHeight(), 44);
        EXPECT_EQ(s.card->buttonRow(), nullptr) << "no actions, no button row";
    }
    {
        Shown s(model({a, b}, c, QStringLiteral("/usr/local/bin/a-very-long-command-name --with --many --flags")),
                AlertCardSize::regular);
        EXPECT_EQ(s.card->textBlock()->layout()->spacing(), 0);
        EXPECT_EQ(s.card->topRow()->height(), 44);
        // Eyebrow, headline and detail stack inside the tile's height, one
        // below the other, none squeezed more than tight leading allows.
        QLayout *lines = s.card->textBlock()->layout();
        ASSERT_EQ(lines->count(), 3);
        const int top = s.card->textBlock()->mapTo(s.card->topRow(), QPoint()).y();
        int below = 0;
        for (int i = 0; i < 3; ++i) {
            const QWidget *line = lines->itemAt(i)->widget();
            SCOPED_TRACE(i);
            EXPECT_GE(line->y(), below);
            below = line->geometry().bottom() + 1;
            EXPECT_GE(line->height(), line->sizeHint().height() - 2);
        }
        EXPECT_GE(top, 0);
        EXPECT_LE(top + below, 44);
        EXPECT_EQ(s.card->tile()->width(), 44);
        const QList<DSButton *> buttons = s.card->buttons();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_EQ(buttons[0]->title(), QStringLiteral("A"));
        EXPECT_EQ(buttons[2]->title(), QStringLiteral("C"));
        for (DSButton *button : buttons) {
            EXPECT_NEAR(button->width(), buttons[0]->width(), 1) << "equal widths";
            EXPECT_EQ(button->height(), 32);
        }
        EXPECT_EQ(s.card->height(), 88);
    }
}

TEST(AlertCardView, LongDetailLosesItsMiddle)
{
    const QString detail = QStringLiteral("/Users/someone/Projects/very/deep/folder/structure/with/many/levels/and/"
                                          "more/levels/still/going/on/and/on/main.cpp");
    AlertCardModel m = model({}, c, detail);
    m.detailMono = true;
    Shown s(m, AlertCardSize::regular);
    const QString shown = s.card->detailLabel()->shownText();
    EXPECT_TRUE(shown.contains(QStringLiteral("…")));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/Users")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("main.cpp")));
}

TEST(AlertCardView, CompactShowsOneLineAndNoSecondaryActions)
{
    AlertCardModel m = model({a, b}, c, QStringLiteral("detail"));
    m.content.context = QStringLiteral("context");
    Shown s(m, AlertCardSize::compact);
    EXPECT_EQ(s.card->height(), 32);
    EXPECT_EQ(s.card->tile()->width(), 32);
    EXPECT_TRUE(s.card->buttons().isEmpty());
    EXPECT_EQ(s.card->detailRow(), nullptr);
    ASSERT_NE(s.card->primaryButton(), nullptr);
    EXPECT_EQ(s.card->primaryButton()->accessibleName(), QStringLiteral("C"));
    EXPECT_EQ(s.card->primaryButton()->toolTip(), QStringLiteral("C"));
}

TEST(AlertCardView, CallbacksFireOncePerClick)
{
    Shown s(model({a, b}, c), AlertCardSize::regular);
    PointerSimulation::click(s.card->buttons()[1]);
    PointerSimulation::click(s.card->buttons()[2]);
    PointerSimulation::click(s.card->closeButton());
    EXPECT_EQ(s.secondary, QList<int>{1});
    EXPECT_EQ(s.primary, 1);
    EXPECT_EQ(s.dismiss, 1);
    EXPECT_EQ(s.card->closeButton()->accessibleName(), QStringLiteral("Close"));
    EXPECT_EQ(s.card->closeButton()->toolTip(), QStringLiteral("Close"));
}

TEST(AlertCardView, HoverReportsAndRaisesTheRing)
{
    Shown s(model({}, c), AlertCardSize::regular);
    EXPECT_NEAR(s.card->ring()->color().alphaF(), 0.55, 0.01);
    PointerSimulation::enter(s.card);
    EXPECT_TRUE(s.card->isHovered());
    EXPECT_NEAR(s.card->ring()->color().alphaF(), 0.85, 0.01);
    EXPECT_DOUBLE_EQ(s.card->primaryButton()->extraBrightness(), 0.06);
    PointerSimulation::leave(s.card);
    EXPECT_EQ(s.hover, (QList<bool>{true, false}));
    EXPECT_DOUBLE_EQ(s.card->primaryButton()->extraBrightness(), 0);
    // The ring is 34 points around the 28-point close circle, centred on it.
    const QRect close(s.card->closeButton()->mapTo(&s.owner, QPoint(0, 0)), QSize(28, 28));
    EXPECT_EQ(s.card->ring()->geometry().center(), close.center());
}

TEST(AlertCardView, CountLabelAndAccessibility)
{
    {
        Shown s(model({}, std::nullopt, std::nullopt, 12), AlertCardSize::regular);
        ASSERT_NE(s.card->countLabel(), nullptr);
        EXPECT_EQ(s.card->countLabel()->text(), QStringLiteral("\u00D712"));
        EXPECT_EQ(s.card->countLabel()->accessibleName(), QStringLiteral("12 times"));
    }
    AlertCardModel m = model({}, std::nullopt, QStringLiteral("the detail"));
    m.content.context = QStringLiteral("Kitchen");
    EXPECT_EQ(AlertCard::accessibilityLabel(m), QStringLiteral("Timer, Kitchen. Tea is ready. the detail"));
    m.content.context.reset();
    m.detailChip = ResultChip{QStringLiteral("chip"), ResultChip::Tone::info};
    EXPECT_EQ(AlertCard::accessibilityLabel(m), QStringLiteral("Timer. Tea is ready. the detail. chip"));
    EXPECT_EQ(AlertCard::contextPart(model()), QString());
}

TEST(CountdownRing, ShowsWhatIsLeftAndStaysStillWhenPausedOrSticky)
{
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    CountdownRing ring({6, t0.addSecs(2), std::nullopt}, Qt::white, 2);
    ring.setNow([t0] { return t0; });
    EXPECT_NEAR(ring.fraction(), 1.0 / 3, 1e-9);
    EXPECT_TRUE(ring.isDraining());
    ring.set({6, std::nullopt, std::nullopt});
    EXPECT_DOUBLE_EQ(ring.fraction(), 1);
    EXPECT_FALSE(ring.isDraining());
    ring.set({6, std::nullopt, 3.0});
    EXPECT_DOUBLE_EQ(ring.fraction(), 0.5);
    EXPECT_FALSE(ring.isDraining());
    ring.set({6, t0.addSecs(-1), std::nullopt});
    EXPECT_DOUBLE_EQ(ring.fraction(), 0);
    EXPECT_FALSE(ring.isDraining());
}
