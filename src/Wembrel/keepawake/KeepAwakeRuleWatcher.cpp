#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/keepawake/RunningAppIDs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

KeepAwakeRuleWatcher::KeepAwakeRuleWatcher(AppLister lister, QObject *parent)
    : QObject(parent), m_lister(lister ? std::move(lister) : AppLister([] { return runningApps(); }))
{
    m_appTimer.setInterval(appPollMs);
    connect(&m_appTimer, &QTimer::timeout, this, &KeepAwakeRuleWatcher::poll);
}

void KeepAwakeRuleWatcher::update(const QSet<KeepAwakeRules::Source> &sources, const QStringList &bundleIDs)
{
    m_watchedApps = QSet<QString>(bundleIDs.begin(), bundleIDs.end());
    const bool apps = sources.contains(KeepAwakeRules::Source::apps) && !m_watchedApps.isEmpty();
    if (apps && !m_appTimer.isActive()) {
        m_appTimer.start();
        poll();
    } else if (!apps && m_appTimer.isActive()) {
        m_appTimer.stop();
        m_generation.advance();
        m_running.clear();
    }
    m_active = sources;
}

void KeepAwakeRuleWatcher::sourceChanged(KeepAwakeRules::Source source)
{
    if (m_active.contains(source) && onChange)
        onChange();
}

QSet<QString> KeepAwakeRuleWatcher::runningWatchedApps() const
{
    if (m_watchedApps.isEmpty())
        return {};
    return m_running & m_watchedApps;
}

void KeepAwakeRuleWatcher::poll()
{
    GlobalQueue::async(GlobalQueue::Quality::utility,
        SerialQueue::delivering(
            this, &m_generation, [lister = m_lister] { return lister(); },
            [this](const QSet<QString> &running) { adopt(running); }));
}

void KeepAwakeRuleWatcher::adopt(const QSet<QString> &running)
{
    if (!m_appTimer.isActive())
        return;
    // Only launches and exits of watched apps count.
    const QSet<QString> before = m_running & m_watchedApps;
    m_running = running;
    if ((m_running & m_watchedApps) != before && onChange)
        onChange();
}

QSet<QString> KeepAwakeRuleWatcher::runningApps(const QString &procRoot)
{
    QSet<QString> ids;
    const uint uid = ::getuid();
    const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toInt(&numeric);
        if (!numeric)
            continue;
        const QString folder = procRoot + u'/' + entry;
        // Only the user's own processes.
        if (QFileInfo(folder).ownerId() != uid)
            continue;
        QFile environ(folder + u"/environ"_s);
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        ids.unite(RunningAppIDs::fromEnviron(environ.read(65536)));
    }
    return ids;
}

} // namespace quendle
