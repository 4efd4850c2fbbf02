#include "Wembrel/keepawake/KeepAwakePanelSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/keepawake/AwakeRadarPage.h"
#include "Wembrel/keepawake/ClosedLidHelperPage.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/notch/NotchClock.h"

#include <QVBoxLayout>

#include <memory>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kKeepAwakeSnapshotNow = QDateTime(QDate(2026, 3, 4), QTime(15, 30), Qt::UTC);

enum class KeepAwakeSnapshotView { panel, radar, helper };

// The module in a shown state, and one of its views, kept alive together.
class KeepAwakeSnapshotPage : public QWidget {
public:
    KeepAwakeSnapshotPage(const KeepAwakePreviewState &state, KeepAwakeSnapshotView view)
    {
        NotchClock::setPinned(kKeepAwakeSnapshotNow);
        setStyleSheet(QString());
        state.showIn(m_module);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        switch (view) {
        case KeepAwakeSnapshotView::panel: {
            KeepAwakePanel::Host host;
            host.stepAwayAvailable = [] { return true; };
            layout->addWidget(new KeepAwakePanel(m_module, host, this));
            break;
        }
        case KeepAwakeSnapshotView::radar:
            layout->addWidget(new AwakeRadarPage(m_module, nullptr, AwakeRadarQuit(), nullptr, this));
            break;
        case KeepAwakeSnapshotView::helper:
            layout->addWidget(new ClosedLidHelperPage(m_module, nullptr, nullptr, {}, this));
            break;
        }
        layout->addStretch(1);
    }
    ~KeepAwakeSnapshotPage() override { NotchClock::setPinned(std::nullopt); }

private:
    KeepAwakeModule m_module;
};

void addKeepAwakeSnapshot(const char *name, int height, KeepAwakeSnapshotView view,
                          std::function<KeepAwakePreviewState()> state)
{
    SnapshotEntry entry;
    entry.name = u"keepawake/"_s + QLatin1StringView(name);
    entry.size = QSize(592, height);
    entry.make = [state, view]() -> QWidget * { return new KeepAwakeSnapshotPage(state(), view); };
    SnapshotCatalogue::add(entry);
}

QDateTime keepAwakeSnapshotAgo(int minutes)
{
    return kKeepAwakeSnapshotNow.addSecs(-60 * qint64(minutes));
}

KeepAwakePreviewState keepAwakeSnapshotAgent()
{
    KeepAwakePreviewState s;
    s.helper = HelperState::ready;
    const KeepAwakeReason reason{KeepAwakeReason::Workload{WorkloadKind::agent, u"claude"_s}};
    s.autoState.value = KeepAwakeRuleState::Awake{reason};
    s.ruleSince = keepAwakeSnapshotAgo(42);
    Workload work;
    work.pid = 4242;
    work.label = u"claude"_s;
    work.cwd = u"/home/sam/code/quendle"_s;
    work.started = keepAwakeSnapshotAgo(42);
    s.autoWorkloads = {work};
    return s;
}

} // namespace

void registerKeepAwakePanelSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    using V = KeepAwakeSnapshotView;
    addKeepAwakeSnapshot("panel-idle", 420, V::panel, [] { return KeepAwakePreviewState{}; });
    addKeepAwakeSnapshot("panel-timed", 520, V::panel, [] {
        KeepAwakePreviewState s;
        s.helper = HelperState::ready;
        s.session = KeepAwakeSession{KeepAwakeMode::duration(3600), keepAwakeSnapshotAgo(20)};
        s.charging = true;
        s.onAC = true;
        s.battery = 64;
        s.temperature = 36.5;
        return s;
    });
    addKeepAwakeSnapshot("panel-rule", 560, V::panel, keepAwakeSnapshotAgent);
    addKeepAwakeSnapshot("panel-lid-closed", 560, V::panel, [] {
        KeepAwakePreviewState s = keepAwakeSnapshotAgent();
        s.lidIsClosed = true;
        s.leaseHeld = true;
        return s;
    });
    addKeepAwakeSnapshot("panel-stopped", 460, V::panel, [] {
        KeepAwakePreviewState s;
        s.helper = HelperState::ready;
        s.battery = 9;
        s.stopped = KeepAwakeStop{StopCause{StopCause::Battery{9}}, keepAwakeSnapshotAgo(3), u"Claude Code"_s, true};
        return s;
    });
    addKeepAwakeSnapshot("radar-several", 560, V::radar, [] {
        KeepAwakePreviewState s = keepAwakeSnapshotAgent();
        s.staleSleepDisabled = true;
        using E = AwakeRadar::Effect;
        s.radar = {{3101, u"Firefox"_s, u"Playing video · 12m"_s, u"Screen on"_s, E::display, false, true},
                   {3300, u"rsync"_s, u"Backup · 1h 5m"_s, u"No sleep"_s, E::stopsSleep, false, false},
                   {812, u"systemd-logind"_s, PlatformWords::capitalized(PlatformWords::system) + u" · brief"_s, u"System"_s, E::system, true, false},
                   {3402, u"Music"_s, u"Playing audio · 3m"_s, u"No idle"_s, E::system, false, true}};
        return s;
    });
    addKeepAwakeSnapshot("helper-missing", 420, V::helper, [] { return KeepAwakePreviewState{}; });
    addKeepAwakeSnapshot("helper-installed", 380, V::helper, [] {
        KeepAwakePreviewState s;
        s.helper = HelperState::ready;
        s.staleSleepDisabled = true;
        s.staleIsOurs = true;
        return s;
    });
}

} // namespace quendle
