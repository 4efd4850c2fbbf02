#include "WembrelCore/notch/NotchStateMachine.h"
#include "WembrelCore/notch/PinReasons.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quendle;

namespace {

using E = NotchEffect;
using P = NotchPresentation;
using Ev = NotchEvent;

struct Step {
    NotchEvent event;
    QList<NotchEffect> effects;
};

struct Scenario {
    const char *name;
    bool openOnHover;
    std::vector<Step> steps;
    NotchPresentation end;
};

QString effectsText(const QList<NotchEffect> &effects)
{
    QStringList names;
    for (NotchEffect e : effects)
        names << enumName(e);
    return names.join(QStringLiteral(", "));
}

} // namespace

TEST(NotchStateMachine, ScenariosGiveTheirEffectsAndPresentation)
{
    const Scenario scenarios[] = {
        {"hover opens after the dwell and leaving closes",
         true,
         {{Ev::hoverEnter(), {E::startDwellTimer}},
          {Ev::dwellElapsed(), {}},
          {Ev::hoverExit(), {E::startCollapseTimer}},
          {Ev::collapseElapsed(), {}}},
         P::closed},
        {"hover opening switched off",
         false,
         {{Ev::hoverEnter(), {}}, {Ev::dwellElapsed(), {}}},
         P::closed},
        {"click opens even when hover opening is off", false, {{Ev::click(), {}}}, P::expanded},
        {"leaving before the dwell cancels it",
         true,
         {{Ev::hoverEnter(), {E::startDwellTimer}}, {Ev::hoverExit(), {E::cancelDwellTimer}}, {Ev::dwellElapsed(), {}}},
         P::closed},
        {"leaving and returning keeps the panel open",
         true,
         {{Ev::click(), {}},
          {Ev::hoverExit(), {E::startCollapseTimer}},
          {Ev::hoverEnter(), {E::cancelCollapseTimer}},
          {Ev::collapseElapsed(), {}}},
         P::expanded},
        {"pin cancels a pending collapse",
         true,
         {{Ev::click(), {}}, {Ev::hoverExit(), {E::startCollapseTimer}}, {Ev::pin(true), {E::cancelCollapseTimer}}},
         P::expanded},
        {"unpin outside an open panel starts the collapse",
         true,
         {{Ev::click(), {}}, {Ev::pin(true), {}}, {Ev::hoverExit(), {}}, {Ev::pin(false), {E::startCollapseTimer}},
          {Ev::collapseElapsed(), {}}},
         P::closed},
        {"unpin with the pointer inside does nothing",
         true,
         {{Ev::click(), {}}, {Ev::hoverEnter(), {}}, {Ev::pin(true), {}}, {Ev::pin(false), {}}},
         P::expanded},
        {"collapse expiry while dragging keeps the panel",
         true,
         {{Ev::dragEnter(), {}}, {Ev::hoverExit(), {E::startCollapseTimer}}, {Ev::collapseElapsed(), {}}},
         P::expanded},
        {"collapse expiry while pinned keeps the panel",
         true,
         {{Ev::click(), {}}, {Ev::hoverExit(), {E::startCollapseTimer}}, {Ev::pin(true), {E::cancelCollapseTimer}},
          {Ev::dragEnter(), {}}, {Ev::dragExit(), {E::startCollapseTimer}}, {Ev::collapseElapsed(), {}}},
         P::expanded},
        {"activity gives ears while closed and the collapse lands on ears",
         true,
         {{Ev::activityChanged(true), {}}, {Ev::click(), {}}, {Ev::activityChanged(false), {}},
          {Ev::activityChanged(true), {}}, {Ev::hoverExit(), {E::startCollapseTimer}}, {Ev::collapseElapsed(), {}}},
         P::ears},
        {"activity lost while closed returns to closed",
         true,
         {{Ev::activityChanged(true), {}}, {Ev::activityChanged(false), {}}},
         P::closed},
        {"an alert cancels the dwell and blocks a new one",
         true,
         {{Ev::hoverEnter(), {E::startDwellTimer}}, {Ev::alertChanged(true), {E::cancelDwellTimer}},
          {Ev::hoverExit(), {}}, {Ev::hoverEnter(), {}}, {Ev::dwellElapsed(), {}}, {Ev::alertChanged(false), {}},
          {Ev::hoverExit(), {}}, {Ev::hoverEnter(), {E::startDwellTimer}}},
         P::closed},
        {"click and escape close even while pinned",
         true,
         {{Ev::click(), {}}, {Ev::pin(true), {}}, {Ev::escape(), {}}, {Ev::click(), {}}, {Ev::click(), {}}},
         P::closed},
        {"a stale collapse expiry does nothing",
         true,
         {{Ev::click(), {}}, {Ev::collapseElapsed(), {}}},
         P::expanded},
        {"drag exit with the pointer over the notch starts no collapse",
         true,
         {{Ev::hoverEnter(), {E::startDwellTimer}}, {Ev::dragEnter(), {}}, {Ev::dragExit(), {}}},
         P::expanded},
    };

    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        NotchStateMachine machine;
        machine.setOpenOnHover(s.openOnHover);
        int index = 0;
        for (const Step &step : s.steps) {
            SCOPED_TRACE(testing::Message() << "step " << index++ << ": " << step.event.text().toStdString());
            EXPECT_EQ(effectsText(machine.handle(step.event)), effectsText(step.effects));
        }
        EXPECT_EQ(machine.presentation(), s.end);
    }
}

TEST(NotchStateMachine, PendingFlagsMirrorTheTimers)
{
    NotchStateMachine machine;
    EXPECT_EQ(machine.presentation(), P::closed);
    EXPECT_TRUE(machine.openOnHover());

    machine.handle(Ev::hoverEnter());
    EXPECT_TRUE(machine.dwellPending());
    machine.handle(Ev::dwellElapsed());
    EXPECT_FALSE(machine.dwellPending());
    machine.handle(Ev::hoverExit());
    EXPECT_TRUE(machine.collapsePending());
    // A second start while pending is allowed; the owner replaces its timer.
    EXPECT_EQ(machine.handle(Ev::pin(false)), QList<NotchEffect>{E::startCollapseTimer});

    machine.handle(Ev::pin(true));
    EXPECT_TRUE(machine.pinned());
    machine.releasePin();
    EXPECT_FALSE(machine.pinned());
    EXPECT_FALSE(machine.collapsePending());
    EXPECT_EQ(machine.presentation(), P::expanded);
}

TEST(NotchStateMachine, EventsReadInLogLines)
{
    EXPECT_EQ(Ev::pin(true).text(), QStringLiteral("pin(true)"));
    EXPECT_EQ(Ev::activityChanged(false).text(), QStringLiteral("activityChanged(hasActivity: false)"));
    EXPECT_EQ(Ev::alertChanged(true).text(), QStringLiteral("alertChanged(showing: true)"));
    EXPECT_EQ(Ev::dragExit().text(), QStringLiteral("dragExit"));
    EXPECT_EQ(enumName(P::expanded), QStringLiteral("expanded"));
}

TEST(PinReasons, ReportsOnlyFlipsOfThePinnedState)
{
    using R = PinReasons::Reason;
    PinReasons pins;
    EXPECT_FALSE(pins.isPinned());
    EXPECT_EQ(pins.set(R::keyboard, false), std::nullopt);
    EXPECT_EQ(pins.set(R::editor, true), std::optional<bool>(true));
    EXPECT_EQ(pins.set(R::editor, true), std::nullopt);
    EXPECT_EQ(pins.set(R::media, true), std::nullopt);
    EXPECT_EQ(pins.reasons(), (QList<R>{R::editor, R::media}));
    EXPECT_EQ(pins.set(R::editor, false), std::nullopt);
    EXPECT_TRUE(pins.isPinned());
    EXPECT_EQ(pins.set(R::media, false), std::optional<bool>(false));

    pins.set(R::homeEdit, true);
    pins.set(R::cleaning, true);
    pins.clear();
    EXPECT_FALSE(pins.isPinned());
    EXPECT_TRUE(pins.reasons().isEmpty());
}
