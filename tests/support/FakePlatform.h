#pragma once

#include "FakeStepAwaySystem.h"
#include "FakeBusServiceDirectory.h"
#include "FakeCommandRunner.h"
#include "FakeHttpTransport.h"
#include "FakeKeepAwakeSystem.h"
#include "FakeNotchScreens.h"
#include "FakeNotchWindowSystem.h"
#include "FakeOutputMuter.h"
#include "FakeSecretStore.h"
#include "FakeWindowStack.h"
#include "FakeResumeSignal.h"
#include "FakeSoundOutput.h"

#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/Notifier.h"
#include "Wembrel/ears/MenuBarReader.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/app/LoginItemService.h"
#include "WembrelCore/clipboard/KeySynth.h"
#include "WembrelCore/keepawake/PowerFacts.h"
#include "WembrelCore/vitals/SystemSampler.h"

#include <QDateTime>
#include <QHash>
#include <QList>

namespace quendle {

// Facilities that only record what is asked of them, for FakePlatform.
struct FakePowerFacts : PowerFacts {
    std::optional<QList<QVariantMap>> batteries = QList<QVariantMap>{};
    QVariantMap rootDomain;
    std::optional<QList<QVariantMap>> sources() const override { return batteries; }
    QVariant rootDomainProperty(const QString &key) const override { return rootDomain.value(key); }
};

struct FakeKeySynth : KeySynth {
    bool present = true;
    QStringList pressed;
    bool available() override { return present; }
    void pasteChord() override { pressed.append(QStringLiteral("paste")); }
    void pressLeft(int count) override { pressed.append(QStringLiteral("left %1").arg(count)); }
};

struct FakeLoginItem : LoginItemService {
    Status current = Status::notRegistered;
    bool launchedAtLogin = false;
    Status status() override { return current; }
    std::optional<QString> registerItem() override
    {
        current = Status::enabled;
        return std::nullopt;
    }
    std::optional<QString> unregisterItem() override
    {
        current = Status::notRegistered;
        return std::nullopt;
    }
    bool launchedByItem() const override { return launchedAtLogin; }
};

struct FakeNotifier : Notifier {
    QStringList posted;
    bool available = true;
    void post(const QString &title, const QString &body, bool) override { posted.append(title + u'|' + body); }
    bool isAvailable() const override { return available; }
};

struct FakeDesktopOpener : DesktopOpener {
    QList<QUrl> opened;
    int terminals = 0;
    void openUrl(const QUrl &url) override { opened.append(url); }
    void openTerminal() override { ++terminals; }
};

struct FakeMachineProbe : SystemProbe {
    QList<CPUTicks> cpuTicks() override { return {}; }
    std::optional<MemoryStats> memory() override { return std::nullopt; }
    QHash<QString, NetBytes> netCounters() override { return {}; }
    std::optional<int> pressure() override { return 1; }
    QDateTime now() override { return QDateTime::fromSecsSinceEpoch(0, Qt::UTC); }
};

// Every platform facility as a fake, reachable by its concrete type so a test
// can arrange answers and read what was asked. No reminders store and no
// update framework, as on Linux.
class FakePlatform : public PlatformServices {
public:
    FakePlatform()
    {
        m_commands = std::make_unique<FakeCommandRunner>();
        m_outputMuter = std::make_unique<FakeOutputMuter>();
        m_power = std::make_unique<FakePowerFacts>();
        m_powerAssertions = std::make_unique<FakePowerAssertions>();
        m_sleepEvents = std::make_unique<FakeSleepEvents>();
        m_closedLidHelper = std::make_unique<FakeClosedLidHelperClient>();
        m_secrets = std::make_unique<FakeSecretStore>();
        m_http = std::make_unique<FakeHttpTransport>();
        m_keys = std::make_unique<FakeKeySynth>();
        m_loginItem = std::make_unique<FakeLoginItem>();
        m_busServices = std::make_unique<FakeBusServiceDirectory>();
        m_notifier = std::make_unique<FakeNotifier>();
        m_sound = std::make_unique<FakeSoundOutput>();
        m_resume = std::make_unique<FakeResumeSignal>();
        m_opener = std::make_unique<FakeDesktopOpener>();
        m_systemProbe = std::make_unique<FakeMachineProbe>();
        m_screens = std::make_unique<FakeNotchScreens>();
        m_windowSystem = std::make_unique<FakeNotchWindowSystem>();
        m_windowStack = std::make_unique<FakeWindowStack>();
        m_menuBarReader = std::make_unique<UnavailableMenuBarReader>();
        m_stepAway = std::make_unique<FakeStepAwaySystem>();
    }

    static std::unique_ptr<PlatformServices> make() { return std::make_unique<FakePlatform>(); }

    FakeCommandRunner &fakeCommands() const { return static_cast<FakeCommandRunner &>(*m_commands); }
    FakeOutputMuter &fakeOutputMuter() const { return static_cast<FakeOutputMuter &>(*m_outputMuter); }
    FakePowerFacts &fakePower() const { return static_cast<FakePowerFacts &>(*m_power); }
    FakePowerAssertions &fakeAssertions() const { return static_cast<FakePowerAssertions &>(*m_powerAssertions); }
    FakeSleepEvents &fakeSleepEvents() const { return static_cast<FakeSleepEvents &>(*m_sleepEvents); }
    FakeClosedLidHelperClient &fakeHelper() const { return static_cast<FakeClosedLidHelperClient &>(*m_closedLidHelper); }
    FakeSecretStore &fakeSecrets() const { return static_cast<FakeSecretStore &>(*m_secrets); }
    FakeHttpTransport &fakeHttp() const { return static_cast<FakeHttpTransport &>(*m_http); }
    FakeKeySynth &fakeKeys() const { return static_cast<FakeKeySynth &>(*m_keys); }
    FakeLoginItem &fakeLoginItem() const { return static_cast<FakeLoginItem &>(*m_loginItem); }
    FakeBusServiceDirectory &fakeBusServices() const { return static_cast<FakeBusServiceDirectory &>(*m_busServices); }
    FakeNotifier &fakeNotifier() const { return static_cast<FakeNotifier &>(*m_notifier); }
    FakeResumeSignal &fakeResume() const { return static_cast<FakeResumeSignal &>(*m_resume); }
    FakeSoundOutput &fakeSound() const { return static_cast<FakeSoundOutput &>(*m_sound); }
    FakeDesktopOpener &fakeOpener() const { return static_cast<FakeDesktopOpener &>(*m_opener); }
    FakeNotchScreens &fakeScreens() const { return static_cast<FakeNotchScreens &>(*m_screens); }
    FakeNotchWindowSystem &fakeWindowSystem() const { return static_cast<FakeNotchWindowSystem &>(*m_windowSystem); }
    FakeWindowStack &fakeWindowStack() const { return static_cast<FakeWindowStack &>(*m_windowStack); }
    FakeStepAwaySystem &fakeStepAway() const { return static_cast<FakeStepAwaySystem &>(*m_stepAway); }
};

} // namespace quendle
