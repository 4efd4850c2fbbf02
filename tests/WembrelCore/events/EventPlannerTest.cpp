#include "WembrelCore/events/EventPlanner.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime plannerNow = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

EventRequest plannerRequest(const QString &kind = "ai.finished")
{
    EventRequest r;
    r.kind = kind;
    r.moduleID = kind.section('.', 0, 0);
    r.left = EarContent::symbolText("checkmark", "Done");
    r.right = EarContent::text("shop");
    r.title = "Build finished";
    r.body = "All green";
    return r;
}

EventPlanInputs plannerInputs(EventDecision decision)
{
    EventPlanInputs in;
    in.decision = decision;
    in.settings.duration = 6;
    return in;
}

} // namespace

TEST(EventPlannerTest, ShownCardIsRecordedSoundedAndSentOut)
{
    EventPlanInputs in = plannerInputs(EventDecision::show(EventStyle::card, 6));
    in.notify = true;
    in.sound = true;
    in.phone = true;
    const EventPlan plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_EQ(plan.event.coalesceKey, "Build finished|All green");
    EXPECT_EQ(plan.record, (EventPlan::Record{"Build finished", "All green"}));
    ASSERT_TRUE(plan.card);
    EXPECT_EQ(plan.card->plan.eyebrow, "Your agent finished");
    EXPECT_EQ(plan.card->duration, 6);
    EXPECT_FALSE(plan.ear);
    EXPECT_TRUE(plan.sound);
    EXPECT_EQ(plan.notification, (EventPlan::Message{"Build finished", "All green", true}));
    EXPECT_EQ(plan.phone, (EventPlan::Message{"Build finished", "All green", false}));
}

TEST(EventPlannerTest, MovieModeAndMuteAll)
{
    EventPlanInputs in = plannerInputs(EventDecision::show(EventStyle::card, 8));
    in.movieActive = true;
    EventPlan plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_EQ(plan.decision, EventDecision::recordOnly());
    EXPECT_TRUE(plan.record);
    EXPECT_FALSE(plan.card || plan.ear || plan.sound);

    in.settings.timeSensitive = true;
    plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_EQ(plan.decision, EventDecision::show(EventStyle::ear, 8));
    ASSERT_TRUE(plan.ear);
    EXPECT_EQ(plan.ear->seconds, 8);

    in.movieActive = false;
    in.muteAll = true;
    in.away = true;
    in.notify = true;
    plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_TRUE(plan.record);
    EXPECT_TRUE(plan.away) << "mute keeps the history and Step away";
    EXPECT_FALSE(plan.card || plan.ear || plan.notification || plan.sound);
}

TEST(EventPlannerTest, PrivateContentNeverLeavesForThePhone)
{
    EventPlanInputs in = plannerInputs(EventDecision::show(EventStyle::card, 6));
    in.phone = true;
    in.away = true;
    EventRequest r = plannerRequest();
    r.privateContent = true;
    const EventPlan plan = EventPlanner::plan(r, in, plannerNow);
    EXPECT_EQ(plan.phone, (EventPlan::Message{EventPlanner::privateTitle, "", false}));
    EXPECT_EQ(plan.away, (EventPlan::Message{EventPlanner::privateTitle, "", false}));
    EXPECT_EQ(plan.card->plan.headline, "You have a new message.");
}

TEST(EventPlannerTest, ConfirmationsOfUserActionsTakeTheirShortTime)
{
    EventPlanInputs in = plannerInputs(EventDecision::show(EventStyle::ear, 6));
    EventRequest r = plannerRequest("clipboard.copied");
    r.left = EarContent::symbolText("doc.on.doc", "Copied");
    r.right = EarContent::text("42 chars");
    EventPlan plan = EventPlanner::plan(r, in, plannerNow);
    ASSERT_TRUE(plan.ear);
    EXPECT_EQ(plan.ear->seconds, 3) << "three words";
    EXPECT_EQ(plan.ear->userAction, plannerNow);
    EXPECT_EQ(plan.ear->id, "clipboard.copied.Build finished|All green");

    in.durationStored = true;
    EXPECT_EQ(EventPlanner::plan(r, in, plannerNow).ear->seconds, 6) << "the user's own duration wins";
}

TEST(EventPlannerTest, RepeatsUpdateTheCardOrTheEar)
{
    EventPlanInputs in = plannerInputs(EventDecision::coalesce(3));
    in.visibleStyle = EventStyle::card;
    EventPlan plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    ASSERT_TRUE(plan.update);
    EXPECT_TRUE(plan.update->card);
    EXPECT_EQ(plan.update->count, 3);
    EXPECT_FALSE(plan.sound) << "a merge never plays";

    in.visibleStyle = EventStyle::ear;
    plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    ASSERT_TRUE(plan.update->ear);
    EXPECT_EQ(plan.update->ear->right, EarContent::text(QString::fromUtf8("\u00D73")));
}

TEST(EventPlannerTest, PetRoutes)
{
    EventPlanInputs in = plannerInputs(EventDecision::show(EventStyle::card, 6));
    in.petEnabled = in.petPresent = in.petActs = true;
    EventPlan plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_TRUE(plan.petOnly);
    EXPECT_EQ(plan.pet, (EventPlan::Pet{false, 6, false}));
    EXPECT_FALSE(plan.card || plan.sound);

    in.petRoute = PetRoute::both;
    plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_TRUE(plan.card);
    EXPECT_TRUE(plan.pet->gestureOnly);
    EXPECT_FALSE(plan.sound) << "the pet chimes instead";

    // Quiet mode held the event back: the pet whispers it.
    in.decision = EventDecision::recordOnly();
    in.settings.quietOn = true;
    plan = EventPlanner::plan(plannerRequest(), in, plannerNow);
    EXPECT_EQ(plan.pet, (EventPlan::Pet{true, 6, false}));

    in.inEars = false;
    EXPECT_FALSE(EventPlanner::plan(plannerRequest(), in, plannerNow).pet);
}
