#include "WembrelCore/pet/PetCardStyle.h"
#include "WembrelCore/pet/PetChattiness.h"
#include "WembrelCore/pet/PetDelivery.h"
#include "WembrelCore/pet/PetPlace.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PetDelivery, ActsOfTheKindsThePetDelivers)
{
    const QList<std::pair<QString, std::optional<PetAct>>> cases{
        {"timers.hydrate", PetAct::hydrate}, {"timers.done", PetAct::bell},
        {"calendar.reminder", PetAct::sign}, {"ai.stuck", PetAct::question},
        {"ai.limitReached", PetAct::breathe}, {"ai.limitHigh", PetAct::sag},
        {"git.ciPass", PetAct::celebrate},   {"timers.break", PetAct::stretch},
        {"messages.incoming", std::nullopt}, {"Timers.done", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[kind, act] : cases)
        EXPECT_EQ(PetDelivery::act(kind), act) << kind.toStdString();
}

TEST(PetSettings, TitlesOfThePickers)
{
    EXPECT_EQ(title(PetChattiness::normal), "Normal");
    EXPECT_EQ(title(PetPlace::underNotch), "Sits under the notch");
    EXPECT_EQ(title(PetCardStyle::glass), "Liquid Glass");
    EXPECT_EQ(title(PetCardStyle::tint), "Pet tint");
    EXPECT_EQ(enumFromName<PetPlace>(u"underNotch"), PetPlace::underNotch);
    EXPECT_FALSE(enumFromName<PetPlace>(u"UnderNotch"));
}
