#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/LidChoice.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(KeepAwakeRecords, LidChoiceTextsAndMigration)
{
    EXPECT_EQ(LidChoices::title(LidChoice::sleepWhenDone), QStringLiteral("Sleep when done"));
    EXPECT_EQ(LidChoices::caption(LidChoice::stayAwake), QStringLiteral("Until I stop it"));
    EXPECT_EQ(LidChoices::symbol(LidChoice::sleepNormally), QStringLiteral("moon"));
    EXPECT_FALSE(LidChoices::automatic(LidChoice::sleepNormally));
    EXPECT_TRUE(LidChoices::automatic(LidChoice::stayAwake));
    EXPECT_EQ(LidChoices::migrated(std::nullopt, std::nullopt), LidChoice::sleepWhenDone);
    EXPECT_EQ(LidChoices::migrated(std::nullopt, true), LidChoice::sleepWhenDone);
    EXPECT_EQ(LidChoices::migrated(std::nullopt, false), LidChoice::sleepNormally);
    EXPECT_EQ(LidChoices::migrated(LidChoice::stayAwake, false), LidChoice::stayAwake);
    EXPECT_FALSE(enumFromName<LidChoice>(u"StayAwake"));
}

TEST(KeepAwakeRecords, HelperStateNeeds)
{
    using S = HelperState;
    for (const S s : {S::notInstalled, S::needsUpdate, S::needsRepair, S::unreachable})
        EXPECT_TRUE(HelperStates::needsApproval(s));
    for (const S s : {S::unknown, S::installing, S::ready})
        EXPECT_FALSE(HelperStates::needsApproval(s));
    EXPECT_TRUE(HelperStates::mustReplace(S::needsUpdate));
    EXPECT_FALSE(HelperStates::mustReplace(S::unreachable));
}

TEST(KeepAwakeRecords, StopCausesFromBothKindsOfStop)
{
    EXPECT_EQ(StopCause::fromGuardrail(StopReason::battery, 7).shortText(), QStringLiteral("battery 7%"));
    EXPECT_EQ(StopCause::fromGuardrail(StopReason::battery).shortText(), QStringLiteral("battery low"));
    EXPECT_EQ(StopCause::fromGuardrail(StopReason::deadline).shortText(), QStringLiteral("time's up"));
    EXPECT_EQ(StopCause::fromGuardrail(StopReason::thermal).symbol(), QStringLiteral("thermometer.high"));
    EXPECT_EQ(StopCause::fromGuardrail(StopReason::unplugged).symbol(), QStringLiteral("powerplug"));

    EXPECT_FALSE(StopCause::fromLidStop(LidStopReason::released));
    EXPECT_FALSE(StopCause::fromLidStop(LidStopReason::connectionLost));
    EXPECT_FALSE(StopCause::fromLidStop(LidStopReason::shutdown));
    EXPECT_EQ(StopCause::fromLidStop(LidStopReason::leaseLapsed), StopCause{StopCause::HelperFailed{}});
    EXPECT_EQ(StopCause::fromLidStop(LidStopReason::failed)->shortText(), QStringLiteral("helper"));
    EXPECT_EQ(StopCause::fromLidStop(LidStopReason::battery, 12)->shortText(), QStringLiteral("battery 12%"));
}

} // namespace
} // namespace quendle
