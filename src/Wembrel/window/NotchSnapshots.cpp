#include "Wembrel/window/NotchSnapshots.h"

#include "DesignSystem/controls/AlertCardModel.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/panel/PanelView.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/ears/Activity.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/window/NotchRootView.h"
#include "Wembrel/ears/EarsSnapshots.h"
#include "Wembrel/events/EventSnapshots.h"

#include <QDateTime>
#include <QVBoxLayout>

#include <memory>

namespace quendle {

namespace {

enum class State { closed, ears, expanded, card };

// Keeps the model of one picture alive as long as its view.
class SnapshotDesk : public QObject {
public:
    explicit SnapshotDesk(QObject *parent) : QObject(parent)
    {
        model.animationsEnabled = false;
        registry.setModules(AppEnvironment::makeModules({}));
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    FeatureHealth health;
    ModuleRegistry registry{health, settings};
    PanelHooks hooks;
};

QWidget *makeNotch(State state)
{
    auto *window = new QWidget;
    auto *desk = new SnapshotDesk(window);
    NotchModel &model = desk->model;
    NotchLayoutConfig config;
    model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
    model.setPanelLimits(320);

    NotchRootView::Parts parts;
    parts.panel = [desk] { return new PanelView(PanelContext{desk->model, desk->registry, desk->hooks}); };
    if (state == State::ears || state == State::expanded) {
        Activity timer;
        timer.id = QStringLiteral("timers.running");
        timer.moduleID = QStringLiteral("timers");
        timer.kind = QStringLiteral("timers.running");
        timer.priority = ActivityPriority::timerRunning;
        timer.left = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("Tea"), QStringLiteral("#FF9F0A"), false);
        timer.right = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#FF9F0A"), true);
        model.arbiter().post(timer, QDateTime::currentDateTimeUtc());
        model.refreshLineup();
        model.send(NotchEvent::activityChanged(true));
    }
    if (state == State::expanded)
        model.send(NotchEvent::click());
    if (state == State::card) {
        model.showAlert(AlertCardModel(QStringLiteral("snap.card"), AlertCardPlan{ QStringLiteral("checkmark.circle.fill"),
                                       std::nullopt, std::nullopt, QStringLiteral("#30D158"),
                                       QStringLiteral("Claude Code"), QStringLiteral("quendle"),
                                       QStringLiteral("Finished refactoring the notch window"), {}},
                                       AlertCardModel::Action{QStringLiteral("Open"), QStringLiteral("arrow.up.forward")},
                                       {}, 1, 6, 70, std::nullopt),
                        {}, {}, true);
    }
    auto *root = new NotchRootView(model, desk->settings, parts, nullptr, window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    return window;
}

} // namespace

void registerNotchWindowSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerEarsSnapshots();
    registerEventSnapshots();
    const QColor desktop(0x4A, 0x4E, 0x5A);
    struct Entry {
        const char *name;
        State state;
        QSize size;
    };
    for (const Entry &e : {Entry{"notch/closed", State::closed, QSize(420, 80)},
                           Entry{"notch/ears", State::ears, QSize(420, 80)},
                           Entry{"notch/expanded", State::expanded, QSize(768, 420)},
                           Entry{"notch/alert-card", State::card, QSize(768, 240)}}) {
        SnapshotEntry entry;
        entry.name = QString::fromLatin1(e.name);
        entry.size = e.size;
        entry.make = [state = e.state] { return makeNotch(state); };
        entry.backdrop = desktop;
        SnapshotCatalogue::add(entry);
    }
}

} // namespace quendle
