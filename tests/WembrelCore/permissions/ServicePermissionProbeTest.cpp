#include "FakeBusServiceDirectory.h"
#include "WembrelCore/permissions/ServicePermissionProbe.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(ServicePermissionProbeTest, LiveStatesFollowTheServicesOnTheRightBus)
{
    FakeBusServiceDirectory bus;
    ServicePermissionProbe probe(bus);
    EXPECT_EQ(PermissionCheck::read(PermissionID::notifications, probe).state, PermissionState::denied);
    EXPECT_EQ(PermissionCheck::read(PermissionID::location, probe).state, PermissionState::denied);

    // Location lives on the system bus; the same name on the session bus does not count.
    bus.session = {ServicePermissionProbe::notificationService, ServicePermissionProbe::locationService};
    EXPECT_EQ(PermissionCheck::read(PermissionID::notifications, probe),
              (PermissionReading{PermissionState::granted, true}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::location, probe).state, PermissionState::denied);
    bus.system = {ServicePermissionProbe::locationService};
    EXPECT_EQ(PermissionCheck::read(PermissionID::location, probe).state, PermissionState::granted);

    EXPECT_EQ(PermissionCheck::read(PermissionID::camera, probe), (PermissionReading{PermissionState::granted, true}));
    EXPECT_FALSE(PermissionCheck::read(PermissionID::contacts, probe).available);
}
