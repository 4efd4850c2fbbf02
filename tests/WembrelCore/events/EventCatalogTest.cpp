#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/NotchSoundRules.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(EventCatalog, RowsAndTheGenericRow)
{
    using S = EventStyle;
    const QList<EventKindSpec> expected{
        {"keepAwake.awayPhysical", S::card, 6, 60, 300, false},
        {"audio.outputSwitched", S::ear, 2, 0, 0, false},
        {"messages.incoming", S::card, 6, 5, 30, true},
        {"disk.appDeleted", S::card, 12, 0, 0, false},
        {"app.updateReady", S::ear, 6, 5, 0, false},
        {"Messages.incoming", S::card, 6, 5, 30, false},
        {"", S::card, 6, 5, 30, false},
    };
    for (const EventKindSpec &spec : expected)
        EXPECT_EQ(EventCatalog::spec(spec.id), spec) << spec.id.toStdString();
}

TEST(NotchSoundRules, DefaultOnForPetActsAndDoneOrAttentionKinds)
{
    const QList<std::pair<QString, bool>> cases{
        {"timers.break", false},       // has a pet act, still off
        {"ai.stuck", true},            // attention and pet act
        {"shelf.exportFinished", true}, // done kind, no pet act
        {"keepAwake.battery", true},   // attention kind, no pet act
        {"git.ciPass", true},          // pet act only
        {"pet.chatAnswer", true},
        {"network.offline", false},
        {"AI.stuck", false},
    };
    for (const auto &[kind, on] : cases)
        EXPECT_EQ(NotchSoundRules::defaultOn(kind), on) << kind.toStdString();
    EXPECT_EQ(NotchSoundRules::doneKinds().size(), 3);
    EXPECT_TRUE(NotchSoundRules::attentionKinds().contains("audio.headphonesLowBattery"));
}
