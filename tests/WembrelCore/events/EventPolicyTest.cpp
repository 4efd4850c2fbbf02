#include "WembrelCore/events/EventPolicy.h"
#include "WembrelCore/events/EventRouting.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime policyStart = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

AppEvent policyEvent(const QString &kind, const QString &key = "k", double at = 0)
{
    return AppEvent{kind, kind.section('.', 0, 0), key, false, false, false, policyStart.addMSecs(qint64(at * 1000))};
}

EventSettings policySettings(double window = 5, double rate = 30, bool timeSensitive = false)
{
    EventSettings s;
    s.style = EventStyle::card;
    s.duration = 6;
    s.coalesceWindow = window;
    s.rateLimit = rate;
    s.timeSensitive = timeSensitive;
    return s;
}

} // namespace

// The order of the tests: private before disabled, copy mode before quiet, quiet before merging.
TEST(EventPolicyTest, DropsAndCopyModesInOrder)
{
    using R = EventDecision::DropReason;
    struct Case {
        const char *name;
        QString kind;
        bool isPrivate, plainCopy, ignoresCopyMode, enabled;
        CopyToastMode mode;
        EventDecision expected;
    };
    const EventDecision shown = EventDecision::show(EventStyle::card, 6);
    const Case cases[] = {
        {"private wins over disabled", "ai.stuck", true, false, false, false, CopyToastMode::all, EventDecision::drop(R::privateContent)},
        {"disabled", "ai.stuck", false, false, false, false, CopyToastMode::all, EventDecision::drop(R::disabled)},
        {"actionable drops every copy confirmation", "clipboard.copied", false, false, false, true, CopyToastMode::actionable, EventDecision::drop(R::disabled)},
        {"actionable drops a plain detection", "toolbox.detect", false, true, false, true, CopyToastMode::actionable, EventDecision::drop(R::disabled)},
        {"actionable keeps a recognised detection", "toolbox.detect", false, false, false, true, CopyToastMode::actionable, shown},
        {"ignoresCopyMode passes actionable", "clipboard.copied", false, true, true, true, CopyToastMode::actionable, shown},
        {"ignoresCopyMode passes off", "toolbox.detect", false, true, true, true, CopyToastMode::off, shown},
        {"off drops detections", "toolbox.detect", false, false, false, true, CopyToastMode::off, EventDecision::drop(R::disabled)},
        {"all keeps a plain copy", "clipboard.copied", false, true, false, true, CopyToastMode::all, shown},
        {"other kinds ignore the copy mode", "ai.stuck", false, true, false, true, CopyToastMode::off, shown},
    };
    for (const Case &c : cases) {
        AppEvent e = policyEvent(c.kind);
        e.isPrivate = c.isPrivate;
        e.isPlainCopy = c.plainCopy;
        e.ignoresCopyMode = c.ignoresCopyMode;
        EventSettings s = policySettings();
        s.enabled = c.enabled;
        s.copyMode = c.mode;
        EXPECT_EQ(EventPolicy::decide(e, EventState{}, s, e.date), c.expected) << c.name;
    }
}

TEST(EventPolicyTest, QuietModeRecordsAllButTimeSensitiveKinds)
{
    EventState state;
    state.didShow(policyEvent("messages.incoming", "k", 0));
    const AppEvent repeat = policyEvent("messages.incoming", "k", 1);
    EventSettings s = policySettings();
    s.quietOn = true;
    // Even a repeat that would merge is only recorded.
    EXPECT_EQ(EventPolicy::decide(repeat, state, s, repeat.date), EventDecision::recordOnly());
    s.quietSilences = false;
    EXPECT_EQ(EventPolicy::decide(repeat, state, s, repeat.date), EventDecision::coalesce(2));
    s.quietSilences = true;
    s.timeSensitive = true;
    EXPECT_EQ(EventPolicy::decide(repeat, state, s, repeat.date), EventDecision::coalesce(2));
    EXPECT_FALSE(s.quietHolds());
}

TEST(EventPolicyTest, MergeAndRateLimitWindowsAreStrict)
{
    struct Case {
        const char *name;
        double window, rate;
        bool timeSensitive, hidden;
        QString key;
        double at;
        EventDecision expected;
    };
    const EventDecision shown = EventDecision::show(EventStyle::card, 6);
    const Case cases[] = {
        {"merged inside the window", 5, 30, false, false, "k", 3, EventDecision::coalesce(2)},
        {"not merged at exactly the window; rate-limited", 5, 30, false, false, "k", 5, EventDecision::recordOnly()},
        {"another key has no earlier entry", 5, 30, false, false, "other", 3, shown},
        {"shown at exactly the rate limit", 5, 30, false, false, "k", 30, shown},
        {"hidden: not merged, rate-limited", 5, 30, false, true, "k", 3, EventDecision::recordOnly()},
        {"hidden, past the limit: shown", 5, 30, false, true, "k", 31, shown},
        {"window 0 and limit 0: every repeat shows", 0, 0, false, false, "k", 1, shown},
        {"time-sensitive: merged, never rate-limited", 5, 30, true, false, "k", 3, EventDecision::coalesce(2)},
        {"time-sensitive past the window: shown", 5, 30, true, false, "k", 6, shown},
        {"a last showing in the future counts as inside", 5, 30, false, true, "k", -10, EventDecision::recordOnly()},
    };
    for (const Case &c : cases) {
        EventState state;
        state.didShow(policyEvent("messages.incoming", "k", 0));
        if (c.hidden)
            state.didHide();
        const AppEvent e = policyEvent("messages.incoming", c.key, c.at);
        EXPECT_EQ(EventPolicy::decide(e, state, policySettings(c.window, c.rate, c.timeSensitive), e.date), c.expected)
            << c.name;
    }
}

TEST(EventPolicyTest, StateFollowsShowsMergesAndHides)
{
    EventState state;
    EXPECT_EQ(state.didCoalesce(policyEvent("a.b")), 1) << "nothing on screen";
    EXPECT_TRUE(state.lastShown.isEmpty());

    state.didShow(policyEvent("a.b", "k", 0));
    EXPECT_EQ(state.didCoalesce(policyEvent("a.c", "k", 1)), 1) << "another kind changes nothing";
    EXPECT_EQ(state.lastShown.value("a.b|k"), policyStart);
    EXPECT_EQ(state.didCoalesce(policyEvent("a.b", "k", 2)), 2);
    EXPECT_EQ(state.lastShown.value("a.b|k"), policyStart.addSecs(2)) << "a merge moves the last showing";

    state.didHide();
    EXPECT_FALSE(state.visible);
    EXPECT_EQ(state.lastShown.size(), 1) << "hiding keeps the memory";
}

TEST(EventPolicyTest, ForgettingOldEntriesChangesNoDecision)
{
    EventState state;
    for (int i = 0; i < 1000; ++i)
        state.didShow(policyEvent("vitals.hot", QString::number(i), i));
    const QDateTime now = policyStart.addSecs(1000);
    EventState pruned = state;
    pruned.forgetOlderThan(now, EventPolicy::longestWindow);
    EXPECT_EQ(pruned.lastShown.size(), 299) << "only entries younger than the longest window stay";
    for (const int i : {0, 500, 700, 701, 702, 999}) {
        const AppEvent e = policyEvent("vitals.hot", QString::number(i), 1000);
        EXPECT_EQ(EventPolicy::decide(e, pruned, policySettings(60, 300), now),
                  EventPolicy::decide(e, state, policySettings(60, 300), now))
            << i;
    }
}

TEST(EventRoutingTest, EffectsOfEachDecision)
{
    using E = EventEffect;
    const auto drop = EventDecision::drop(EventDecision::DropReason::disabled);
    EXPECT_TRUE(EventRouting::effects(drop, true).isEmpty());
    EXPECT_EQ(EventRouting::effects(EventDecision::recordOnly(), true), QSet<E>{E::record});
    EXPECT_TRUE(EventRouting::effects(EventDecision::recordOnly(), false).isEmpty());
    EXPECT_EQ(EventRouting::effects(EventDecision::coalesce(2), true), (QSet<E>{E::update, E::deliverExternal, E::record}));
    EXPECT_EQ(EventRouting::effects(EventDecision::show(EventStyle::ear, 2), false),
              (QSet<E>{E::present, E::deliverExternal}));
}
