#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/events/EventLook.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

struct EventLookTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};
    const QString kind = u"ai.finished"_s;

    std::optional<QByteArray> route() { return defaults.data(u"wembrel.alert.ai.finished.petRoute"_s); }
    std::optional<QByteArray> style() { return defaults.data(u"wembrel.alert.ai.finished.style"_s); }
};

} // namespace

TEST_F(EventLookTest, CasesTitlesAndMenuOptions)
{
    EXPECT_EQ(EventLooks::allCases(), (QList<EventLook>{EventLook::ear, EventLook::card, EventLook::pet, EventLook::both}));
    EXPECT_EQ(EventLooks::title(EventLook::both), u"Both"_s);
    EXPECT_EQ(EventLooks::fromRawValue(u"pet"_s), EventLook::pet);
    EXPECT_FALSE(EventLooks::fromRawValue(u"Pet"_s));
    EXPECT_EQ(EventLooks::options(false), (QList<EventLook>{EventLook::ear, EventLook::card}));
    EXPECT_EQ(EventLooks::options(true).size(), 4);
}

TEST_F(EventLookTest, NothingStoredReadsTheRouteDefaultOrTheKindsStyle)
{
    for (const QString &k : {u"ai.finished"_s, u"vitals.lowBattery"_s, u"no.such.kind"_s}) {
        EXPECT_EQ(store.eventLook(k, true), EventLook::pet) << k.toStdString();
        const EventLook expected =
            EventCatalog::spec(k).defaultStyle == EventStyle::card ? EventLook::card : EventLook::ear;
        EXPECT_EQ(store.eventLook(k, false), expected) << k.toStdString();
    }
}

TEST_F(EventLookTest, GlobalEarsStyleAppliesOnlyWithoutAKindStyle)
{
    store.setValue(Keys::alertStyle, AlertStyle::ears);
    store.setValue(Keys::eventStyle(u"calendar.meeting"_s), EventStyle::card);
    EXPECT_EQ(store.eventLook(kind, false), EventLook::ear);
    EXPECT_EQ(store.eventLook(u"calendar.meeting"_s, false), EventLook::card);
}

TEST_F(EventLookTest, CardWithoutPetLeavesTheStoredRouteAlone)
{
    store.setEventLook(kind, EventLook::both, true);
    store.setEventLook(kind, EventLook::card, false);
    EXPECT_EQ(store.eventLook(kind, false), EventLook::card);
    EXPECT_EQ(store.eventLook(kind, true), EventLook::both);
    EXPECT_EQ(route(), QByteArray("\"both\""));
}

TEST_F(EventLookTest, EarAfterBothStoresRouteAndStyleAsEar)
{
    store.setEventLook(kind, EventLook::both, true);
    store.setEventLook(kind, EventLook::ear, true);
    EXPECT_EQ(store.eventLook(kind, true), EventLook::ear);
    EXPECT_EQ(route(), QByteArray("\"ear\""));
    EXPECT_EQ(style(), QByteArray("\"ear\""));
}

TEST_F(EventLookTest, PetKeepsTheChosenStyleForWhenThePetIsOff)
{
    store.setEventLook(kind, EventLook::card, true);
    store.setEventLook(kind, EventLook::pet, true);
    EXPECT_EQ(store.eventLook(kind, true), EventLook::pet);
    EXPECT_EQ(store.eventLook(kind, false), EventLook::card);
    const qint64 before = store.revision();
    store.setEventLook(kind, EventLook::pet, true);
    EXPECT_EQ(store.revision(), before) << "an unchanged choice neither writes nor notifies";
}
