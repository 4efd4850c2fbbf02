#include "FakePermissionProbe.h"
#include "WembrelCore/permissions/PermissionFlow.h"
#include "WembrelCore/permissions/PermissionGuide.h"
#include "WembrelCore/permissions/PermissionKeys.h"

#include <gtest/gtest.h>

using namespace quendle;
using Kind = PermissionFlowState::Kind;

TEST(PermissionID, RawValuesTitlesAndTexts)
{
    EXPECT_EQ(enumCases<PermissionID>().size(), 13u);
    EXPECT_EQ(enumFromName<PermissionID>(u"systemAudioRecording"), PermissionID::systemAudioRecording);
    EXPECT_FALSE(enumFromName<PermissionID>(u"Accessibility"));
    EXPECT_EQ(Permissions::title(PermissionID::fullDiskAccess), "Full Disk Access");
    EXPECT_TRUE(Permissions::why(PermissionID::accessibility).contains(u"notice Ctrl+X and Ctrl+V while the file manager"));
    EXPECT_TRUE(Permissions::why(PermissionID::accessibility).contains(u"app you're using"));
    for (PermissionID id : enumCases<PermissionID>())
        EXPECT_FALSE(Permissions::why(id).isEmpty()) << enumName(id).toStdString();
    EXPECT_EQ(Keys::onboardingCompletedVersion.storageKey(), "wembrel.onboarding.completedVersion");
    EXPECT_FALSE(Keys::onboardingCompletedVersion.defaultValue);
}

TEST(PermissionGuide, LinksByPermission)
{
    const PermissionGuide notifications = PermissionGuide::guide(PermissionID::notifications, "com.quendle.app");
    EXPECT_EQ(notifications.links,
              (QStringList{"x-apple.systempreferences:com.apple.Notifications-Settings.extension?id=com.quendle.app",
                           "x-apple.systempreferences:com.apple.Notifications-Settings.extension"}));

    const PermissionGuide disk = PermissionGuide::guide(PermissionID::fullDiskAccess, "com.quendle.app");
    EXPECT_EQ(disk.grant, PermissionGuide::Grant::settingsAdd);
    EXPECT_EQ(disk.detection, PermissionGuide::Detection::recheck);
    EXPECT_EQ(disk.links, (QStringList{"x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles",
                                       "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"
                                       "Privacy_AllFiles",
                                       PermissionGuide::privacyRoot}));

    for (PermissionID id : enumCases<PermissionID>()) {
        if (id == PermissionID::notifications)
            continue;
        const PermissionGuide g = PermissionGuide::guide(id, "x");
        EXPECT_EQ(g.id, id);
        ASSERT_EQ(g.links.size(), 3) << enumName(id).toStdString();
        EXPECT_EQ(g.links.last(), PermissionGuide::privacyRoot);
    }
}

TEST(PermissionGuide, PaneTitlesAndPathsByVersion)
{
    const auto pane = [](PermissionID id, int major) { return PermissionGuide::guide(id, "x").paneTitle(major); };
    EXPECT_EQ(pane(PermissionID::accessibility, 26), "Accessibility");
    EXPECT_EQ(pane(PermissionID::accessibility, 27), "Device Control and Data Access");
    EXPECT_EQ(pane(PermissionID::systemAudioRecording, 14), "Screen Recording");
    EXPECT_EQ(pane(PermissionID::screenRecording, 15), "Screen & System Audio Recording");
    EXPECT_EQ(pane(PermissionID::location, 15), "Location Services");
    EXPECT_EQ(pane(PermissionID::speechRecognition, 15), "Speech Recognition");

    EXPECT_EQ(PermissionGuide::guide(PermissionID::notifications, "x").path(12),
              "Settings › Notifications › Quendle");
    EXPECT_EQ(PermissionGuide::guide(PermissionID::notifications, "x").path(30),
              "Settings › Notifications › Quendle");
    EXPECT_EQ(PermissionGuide::guide(PermissionID::camera, "x").path(15),
              "Settings › Privacy & Security › Camera");
}

namespace {
const QDateTime t0(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
PermissionGuide guideOf(PermissionID id)
{
    return PermissionGuide::guide(id, "com.quendle.app");
}
} // namespace

TEST(PermissionFlow, PromptAnsweredByCallback)
{
    const PermissionGuide calendars = guideOf(PermissionID::calendars);
    PermissionFlow flow;
    EXPECT_EQ(flow.state(calendars, PermissionState::notDetermined, t0), PermissionFlowState::of(Kind::notRequested));
    EXPECT_EQ(flow.state(calendars, PermissionState::denied, t0), PermissionFlowState::of(Kind::denied));

    flow.prompted(t0);
    EXPECT_EQ(flow.state(calendars, PermissionState::notDetermined, t0), PermissionFlowState::of(Kind::waitingForPrompt));
    EXPECT_FALSE(flow.shouldCheck(calendars, PermissionState::notDetermined, t0));
    EXPECT_EQ(flow.state(calendars, PermissionState::denied, t0), PermissionFlowState::of(Kind::denied));

    // Sent to the settings pane after all: now it is polled.
    flow.openedSettings(t0.addSecs(5));
    EXPECT_TRUE(flow.shouldCheck(calendars, PermissionState::denied, t0.addSecs(6)));
    EXPECT_EQ(flow.state(calendars, PermissionState::denied, t0.addSecs(6)), PermissionFlowState::waitingInSettings(true));
    EXPECT_EQ(flow.state(calendars, PermissionState::granted, t0.addSecs(6)), PermissionFlowState::of(Kind::granted));
    EXPECT_FALSE(flow.shouldCheck(calendars, PermissionState::granted, t0.addSecs(6)));
}

TEST(PermissionFlow, SettingsWaitEndsAfterTheCheckWindowAndResumesOnActivity)
{
    const PermissionGuide accessibility = guideOf(PermissionID::accessibility);
    PermissionFlow flow;
    flow.prompted(t0);
    const struct {
        int seconds;
        bool checking;
    } times[] = {{0, true}, {89, true}, {90, false}, {200, false}};
    for (const auto &t : times) {
        const QDateTime now = t0.addSecs(t.seconds);
        EXPECT_EQ(flow.shouldCheck(accessibility, PermissionState::denied, now), t.checking) << t.seconds;
        EXPECT_EQ(flow.state(accessibility, PermissionState::denied, now), PermissionFlowState::waitingInSettings(t.checking))
            << t.seconds;
    }
    flow.becameActive(t0.addSecs(120));
    EXPECT_TRUE(flow.shouldCheck(accessibility, PermissionState::denied, t0.addSecs(121)));
    EXPECT_EQ(flow.state(accessibility, PermissionState::denied, t0.addSecs(121)), PermissionFlowState::waitingInSettings(true));

    flow.reset();
    EXPECT_EQ(flow, PermissionFlow{});
    EXPECT_FALSE(flow.shouldCheck(accessibility, PermissionState::denied, t0.addSecs(121)));
}

TEST(PermissionFlow, ScreenRecordingNeedsRelaunchOnceTheAppIsBack)
{
    const PermissionGuide screen = guideOf(PermissionID::screenRecording);
    PermissionFlow flow;
    flow.prompted(t0);
    EXPECT_EQ(flow.state(screen, PermissionState::denied, t0), PermissionFlowState::waitingInSettings(true));
    flow.becameActive(t0.addSecs(30));
    for (PermissionState status : {PermissionState::denied, PermissionState::notDetermined, PermissionState::unknown})
        EXPECT_EQ(flow.state(screen, status, t0.addSecs(31)), PermissionFlowState::of(Kind::needsRelaunch));
    EXPECT_EQ(flow.state(screen, PermissionState::granted, t0.addSecs(31)), PermissionFlowState::of(Kind::granted));
}

TEST(PermissionFlow, BecomingActiveWhileIdleChangesNothing)
{
    PermissionFlow flow;
    flow.becameActive(t0);
    EXPECT_FALSE(flow.lastActive);
    EXPECT_EQ(flow.state(guideOf(PermissionID::automation), PermissionState::unknown, t0),
              PermissionFlowState::of(Kind::notRequested));
}

TEST(PermissionCheck, LinuxGatesAndTheLiveProbe)
{
    FakePermissionProbe probe;
    probe.states[PermissionID::notifications] = PermissionState::granted;
    probe.states[PermissionID::location] = PermissionState::denied;

    EXPECT_EQ(PermissionCheck::read(PermissionID::accessibility, probe), (PermissionReading{PermissionState::granted, true}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::microphone, probe), (PermissionReading{PermissionState::granted, true}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::calendars, probe), (PermissionReading{PermissionState::unknown, false}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::fullDiskAccess, probe), (PermissionReading{PermissionState::unknown, false}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::notifications, probe), (PermissionReading{PermissionState::granted, true}));
    EXPECT_EQ(PermissionCheck::read(PermissionID::location, probe), (PermissionReading{PermissionState::denied, true}));
    // Only the live ones reach the system.
    EXPECT_EQ(probe.asked, (QList<PermissionID>{PermissionID::notifications, PermissionID::location}));
}
