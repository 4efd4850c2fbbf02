#include "WembrelCore/notch/HoverCoordinator.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// Dock buttons and Home widgets of two surfaces, plus a loosely related chip.
HoverCoordinator dockAndWidgets()
{
    HoverCoordinator c({QStringLiteral("dock"), QStringLiteral("widgets")});
    c.registerElement(HoverElement::make("dock.media", {"media"}, "media xclock", QStringLiteral("dock")));
    c.registerElement(HoverElement::make("dock.clock", {"clock"}, "clock", QStringLiteral("dock")));
    c.registerElement(HoverElement::make("dock.notes", {"notes"}, "notes", QStringLiteral("dock")));
    c.registerElement(HoverElement::make("w.nowPlaying", {"media"}, "media", QStringLiteral("widgets")));
    c.registerElement(HoverElement::make("w.clock", {"clock"}, "clock", QStringLiteral("widgets")));
    c.registerElement(HoverElement::make("free", {"notes"}, "notes", std::nullopt));
    return c;
}

} // namespace

TEST(HoverElement, LinksTextSplitsIntoStrongAndCross)
{
    const auto e = HoverElement::make("k", {"e"}, "a xb  c", QStringLiteral("g"));
    EXPECT_EQ(e.strong, (QSet<QString>{"a", "c"}));
    EXPECT_EQ(e.cross, (QSet<QString>{"b"}));
    EXPECT_EQ(HoverElement::make("k", {}, "", std::nullopt).strong, QSet<QString>{});

    const auto same = HoverElement::make("k", {"e"}, "c a xb", QStringLiteral("g"));
    EXPECT_EQ(e, same);
    EXPECT_EQ(qHash(e), qHash(same));
    EXPECT_NE(e, HoverElement::make("k", {"e"}, "a xb c", std::nullopt));
}

TEST(HoverCoordinator, PointerTimeline)
{
    enum Op { Enter, Leave, Focus, Blur, Advance };
    struct Step {
        Op op;
        const char *key;
        double t;
        std::optional<QString> source;
        std::optional<double> deadline;
    };
    const std::optional<QString> none;
    const QString media = QStringLiteral("dock.media"), clock = QStringLiteral("dock.clock");
    const Step steps[] = {
        {Enter, "dock.media", 5, none, 5.1},
        {Advance, "", 5.09, none, 5.1},
        {Advance, "", 5.0999999995, media, std::nullopt}, // within the tolerance
        {Leave, "dock.clock", 5.2, media, std::nullopt},  // not under the pointer: ignored
        {Leave, "dock.media", 5.3, media, 5.45},
        {Enter, "dock.media", 5.35, media, std::nullopt}, // back on the source: nothing pending
        {Enter, "dock.clock", 5.4, media, 5.5},           // old highlight stays during the intent
        {Advance, "", 5.5, clock, std::nullopt},
        {Focus, "dock.media", 6, media, std::nullopt},    // focus wins at once
        {Leave, "dock.clock", 6.1, media, std::nullopt},  // focus held: no exit
        {Blur, "dock.notes", 6.2, media, std::nullopt},   // not focused: ignored
        {Blur, "dock.media", 6.3, none, std::nullopt},    // nothing under the pointer
        {Enter, "dock.notes", 7, none, 7.1},
        {Focus, "dock.clock", 7.05, clock, std::nullopt}, // clears the pending intent
        {Blur, "dock.clock", 7.2, QStringLiteral("dock.notes"), std::nullopt}, // pointer element takes over
    };
    HoverCoordinator c = dockAndWidgets();
    int line = 0;
    for (const Step &s : steps) {
        ++line;
        const QString key = QString::fromLatin1(s.key);
        switch (s.op) {
        case Enter: c.enter(key, s.t); break;
        case Leave: c.leave(key, s.t); break;
        case Focus: c.focus(key, s.t); break;
        case Blur: c.blur(key, s.t); break;
        case Advance: c.advance(s.t); break;
        }
        EXPECT_EQ(c.source, s.source) << "step " << line;
        ASSERT_EQ(c.nextDeadline().has_value(), s.deadline.has_value()) << "step " << line;
        if (s.deadline) {
            EXPECT_NEAR(*c.nextDeadline(), *s.deadline, 1e-12) << "step " << line;
        }
    }
    EXPECT_EQ(c.activations, 5);
}

TEST(HoverCoordinator, ExitRunsBeforeALaterPendingSource)
{
    HoverCoordinator c = dockAndWidgets();
    c.focus("dock.media", 0);
    c.blur("dock.media", 0); // cleared
    c.enter("dock.media", 3.0);
    c.advance(3.1);
    const int before = c.activations;
    c.pending = HoverCoordinator::Pending{QStringLiteral("dock.clock"), 3.2};
    c.exitAt = 3.15;
    c.advance(3.3);
    EXPECT_EQ(c.source, QStringLiteral("dock.clock"));
    EXPECT_EQ(c.activations, before + 1); // cleared first, so the new source counts once
    EXPECT_FALSE(c.exitAt.has_value());
    EXPECT_FALSE(c.pending.has_value());
}

TEST(HoverCoordinator, ReactionsLinkCrossAndDim)
{
    HoverCoordinator c = dockAndWidgets();
    c.focus("dock.media", 0);
    EXPECT_EQ(c.reaction("dock.media"), HoverReaction::linked);
    EXPECT_EQ(c.reaction("w.nowPlaying"), HoverReaction::linked);
    EXPECT_EQ(c.reaction("dock.clock"), HoverReaction::cross);
    EXPECT_EQ(c.reaction("w.clock"), HoverReaction::cross);
    EXPECT_EQ(c.reaction("dock.notes"), HoverReaction::dimmed);
    EXPECT_EQ(c.reaction("free"), HoverReaction::none); // no group
    EXPECT_EQ(c.reaction("unknown"), HoverReaction::none);

    // A linked element whose group does not dim makes nobody fade.
    HoverCoordinator plain({QStringLiteral("dock")});
    plain.registerElement(HoverElement::make("a", {"x"}, "y", QStringLiteral("cards")));
    plain.registerElement(HoverElement::make("b", {"y"}, "", QStringLiteral("cards")));
    plain.registerElement(HoverElement::make("c", {"z"}, "", QStringLiteral("cards")));
    plain.focus("a", 0);
    EXPECT_EQ(plain.reaction("b"), HoverReaction::linked);
    EXPECT_EQ(plain.reaction("c"), HoverReaction::none);

    // Registering while highlighted recomputes; unregistering the source clears.
    c.registerElement(HoverElement::make("w.media2", {"media"}, "", QStringLiteral("widgets")));
    EXPECT_EQ(c.reaction("w.media2"), HoverReaction::linked);
    c.unregisterElement("w.nowPlaying");
    EXPECT_EQ(c.reaction("w.nowPlaying"), HoverReaction::none);
    c.unregisterElement("dock.media");
    EXPECT_FALSE(c.source.has_value());
    EXPECT_FALSE(c.focused.has_value());
    EXPECT_TRUE(c.linked.isEmpty() && c.cross.isEmpty() && c.dimmed.isEmpty());
}

TEST(HoverCoordinator, UnknownKeysNeverBecomeTheSource)
{
    HoverCoordinator c = dockAndWidgets();
    c.enter("ghost", 1);
    c.advance(2);
    EXPECT_FALSE(c.source.has_value());
    EXPECT_EQ(c.activations, 0);
    c.enter("dock.notes", 3);
    c.unregisterElement("dock.notes");
    EXPECT_FALSE(c.pointer.has_value());
    EXPECT_FALSE(c.nextDeadline().has_value());
}

TEST(HoverCoordinator, RelatedLabelsLeaveOutTheSourceAndSort)
{
    HoverCoordinator c;
    c.registerElement(HoverElement::make("src", {"s"}, "t", std::nullopt));
    c.registerElement(HoverElement::make("z", {"t"}, "", std::nullopt));
    c.registerElement(HoverElement::make("a", {"t"}, "", std::nullopt));
    c.registerElement(HoverElement::make("silent", {"t"}, "", std::nullopt));
    c.focus("src", 0);
    const auto labels = c.relatedLabels([](const QString &key) -> std::optional<QString> {
        if (key == u"silent")
            return std::nullopt;
        return key == u"z" ? QStringLiteral("Alpha") : QStringLiteral("Label ") + key;
    });
    EXPECT_EQ(labels, (QStringList{"Alpha", "Label a"}));
}
