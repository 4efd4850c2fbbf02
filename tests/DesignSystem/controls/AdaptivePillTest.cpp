#include <gtest/gtest.h>

#include <QHBoxLayout>

#include "DesignSystem/controls/AdaptivePill.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;

TEST(AdaptivePill, TitleChevronAndSpokenLabel)
{
    struct Case {
        Pill pill;
        std::optional<QString> title;
        const char *shown, *chevron, *spoken;
    };
    const Case cases[] = {
        {Pill::more(3), std::nullopt, "+3 more", "chevron.down", "Show 3 more"},
        {Pill::less(), std::nullopt, "Show less", "chevron.up", "Show less"},
        {Pill::lessCapped(2), std::nullopt, "Show less", "chevron.up", "Show less"},
        {Pill::moreCaption(5), std::nullopt, "+5 more", "chevron.up", "5 more not shown"},
        // A title replaces only what is shown.
        {Pill::more(3), QStringLiteral("All servers"), "All servers", "chevron.down", "Show 3 more"},
    };
    for (const Case &c : cases) {
        AdaptivePill pill(c.pill, c.title, {});
        EXPECT_EQ(pill.shownTitle(), QString::fromUtf8(c.shown));
        EXPECT_EQ(pill.chevron(), QString::fromLatin1(c.chevron));
        EXPECT_EQ(pill.accessibleName(), QString::fromUtf8(c.spoken));
        EXPECT_EQ(pill.sizeHint().height(), 22);
    }
    int clicks = 0;
    AdaptivePill pill(Pill::more(1), std::nullopt, [&] { ++clicks; });
    pill.resize(pill.sizeHint());
    pill.show();
    PointerSimulation::click(&pill);
    EXPECT_EQ(clicks, 1);
}

TEST(AdaptivePill, NoteStaysOnOneLine)
{
    AdaptivePillNote note(QStringLiteral("A note far longer than the place it was given in the list"));
    EXPECT_EQ(note.sizeHint().height(), 22);
    EXPECT_EQ(note.text(), QStringLiteral("A note far longer than the place it was given in the list"));
}

TEST(AdaptiveGroupToggle, HeaderChevronAndCount)
{
    int clicks = 0;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *open = new AdaptiveGroupToggle(QStringLiteral("Servers"), 4, true, TextOverflowMode::prose, [&] { ++clicks; });
    auto *closed = new AdaptiveGroupToggle(
        QStringLiteral("A very long group name that cannot fit in the header at all"), 12, false,
        TextOverflowMode::prose, {});
    layout->addWidget(open);
    layout->addWidget(closed);
    window.resize(260, 40);
    window.show();

    EXPECT_EQ(open->chevron(), QStringLiteral("chevron.down"));
    EXPECT_EQ(open->accessibleName(), QStringLiteral("Servers, 4, open"));
    EXPECT_TRUE(DS::isHeader(open));
    EXPECT_EQ(open->height(), 24);
    EXPECT_EQ(closed->chevron(), QStringLiteral("chevron.up"));
    EXPECT_EQ(closed->accessibleName(),
              QStringLiteral("A very long group name that cannot fit in the header at all, 12, closed"));
    // The name gives way; the count never does.
    EXPECT_TRUE(closed->nameText()->isShortened());
    EXPECT_EQ(closed->countText()->width(), closed->countText()->sizeHint().width());

    // The gap between the items is part of the button.
    const QWidget *name = open->nameText();
    PointerSimulation::click(open, QPointF(name->x() - 2, 12));
    EXPECT_EQ(clicks, 1);
}

TEST(DSSymbol, CrossFadesOnlyWithAnAnimation)
{
    AnimationClock::shared().setManual(true);
    DSSymbol symbol(QStringLiteral("xmark"));
    symbol.setName(QStringLiteral("checkmark"));
    EXPECT_EQ(symbol.name(), QStringLiteral("checkmark"));
    EXPECT_TRUE(symbol.fadingName().isEmpty());
    symbol.setName(QStringLiteral("bolt.fill"), DS::Spring{0.3, 1.0, 0, 1.0});
    EXPECT_EQ(symbol.fadingName(), QStringLiteral("checkmark"));
    AnimationClock::shared().advance(3);
    EXPECT_TRUE(symbol.fadingName().isEmpty());
    AnimationClock::shared().setManual(false);
}
