#pragma once

#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace quendle {

// Turns the inputs the automatic rules watch (running apps, the power source,
// displays) into one change callback, observing only what the rules need.
// Power and display changes reach it from the system's events; running apps
// are looked up every few seconds off the main thread while watched. Main thread.
class KeepAwakeRuleWatcher : public QObject {
    Q_OBJECT
public:
    // The ids of the user's running applications (desktop file ids, Flatpak and
    // Snap names); may block: called off the main thread.
    using AppLister = std::function<QSet<QString>()>;

    explicit KeepAwakeRuleWatcher(AppLister lister = {}, QObject *parent = nullptr);

    std::function<void()> onChange;

    void update(const QSet<KeepAwakeRules::Source> &sources, const QStringList &bundleIDs);
    // A watched source changed: tells the owner when the source is active.
    void sourceChanged(KeepAwakeRules::Source source);
    QSet<QString> runningWatchedApps() const;
    const QSet<KeepAwakeRules::Source> &active() const { return m_active; }

    // The user's running applications from /proc (another root for tests).
    static QSet<QString> runningApps(const QString &procRoot = QStringLiteral("/proc"));

    static constexpr int appPollMs = 5000;

private:
    void poll();
    void adopt(const QSet<QString> &running);

    AppLister m_lister;
    QSet<KeepAwakeRules::Source> m_active;
    QSet<QString> m_watchedApps;
    QSet<QString> m_running;
    QTimer m_appTimer;
    WorkGeneration m_generation;
};

} // namespace quendle
