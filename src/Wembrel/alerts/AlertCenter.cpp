#include "Wembrel/alerts/AlertCenter.h"

#include "Wembrel/alerts/AlertCenterHost.h"
#include "Wembrel/app/AppBundle.h"
#include "WembrelCore/calendar/MeetingLinkCheck.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

namespace quendle {

namespace {
Q_LOGGING_CATEGORY(lcAlertCenter, "com.quendle.app.notch")

AlertCenter *g_sharedAlertCenter = nullptr;
} // namespace

AlertCenter::AlertCenter(const QString &filePath, bool snapshotMode, Clock clock, QObject *parent)
    : QObject(parent), m_url(filePath), m_clock(std::move(clock))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { saveNow(); });
    // The snapshot export shows samples and never touches the user's file.
    if (snapshotMode) {
        m_persists = false;
        return;
    }
    load();
}

AlertCenter &AlertCenter::shared()
{
    if (!g_sharedAlertCenter) {
        const QString folder = AppBundle::dataFolder(QCoreApplication::arguments());
        PrivateFile::ensureFolder(folder);
        g_sharedAlertCenter = new AlertCenter(folder + QStringLiteral("/alerts.json"), false, &NotchClock::now,
                                              QCoreApplication::instance());
    }
    return *g_sharedAlertCenter;
}

void AlertCenter::saveSharedNow()
{
    if (g_sharedAlertCenter && g_sharedAlertCenter->savePending())
        g_sharedAlertCenter->saveNow();
}

void AlertCenter::load()
{
    // Copies a killed save left behind.
    PrivateFile::removeStaleTemporaries(m_url);
    QFile file(m_url);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    auto [history, corrupt] = AlertHistory::load(bytes);
    if (corrupt) {
        // Keep what the user had; if it cannot be set aside, never write over it.
        if (!CorruptFile::quarantine(m_url)) {
            m_persists = false;
            qCWarning(lcAlertCenter, "alerts: the damaged history file stays in place; alerts are not saved this run");
        }
        return;
    }
    m_history = std::move(history);
    emit historyChanged(m_history);
}

QMetaObject::Connection AlertCenter::subscribe(QObject *context,
                                               const std::function<void(const AlertHistory &)> &receiver)
{
    receiver(m_history);
    return connect(this, &AlertCenter::historyChanged, context, receiver);
}

void AlertCenter::mutateHistory(const std::function<void(AlertHistory &)> &change)
{
    change(m_history);
    emit historyChanged(m_history);
    scheduleSave();
}

void AlertCenter::scheduleSave()
{
    if (!m_persists)
        return;
    const qint64 wait = m_saveDebounce.changed(m_clock());
    if (wait == 0)
        saveNow();
    else
        m_saveTimer.start(int(wait));
}

bool AlertCenter::saveNow()
{
    m_saveTimer.stop();
    m_saveDebounce.saved();
    if (!m_persists || m_url.isEmpty())
        return false;
    QString error;
    if (!PrivateFile::write(m_url, m_history.encode(), &error)) {
        qCWarning(lcAlertCenter) << "alerts: could not save the history:" << error;
        return false;
    }
    return true;
}

void AlertCenter::append(const AlertRecord &record)
{
    mutateHistory([&record](AlertHistory &h) { h.append(record); });
}

void AlertCenter::remove(const QUuid &id)
{
    mutateHistory([&id](AlertHistory &h) { h.remove(id); });
}

void AlertCenter::remove(const QSet<QUuid> &ids)
{
    mutateHistory([&ids](AlertHistory &h) { h.remove(ids); });
}

void AlertCenter::clear()
{
    const QDateTime now = m_clock();
    mutateHistory([&now](AlertHistory &h) { h.clear(now); });
}

void AlertCenter::markAllRead()
{
    if (m_history.unread() == 0)
        return;
    const QDateTime now = m_clock();
    mutateHistory([&now](AlertHistory &h) { h.markAllRead(now); });
}

void AlertCenter::setFilter(InboxFilter filter)
{
    if (filter != m_filter) {
        m_filter = filter;
        emit filterChanged(m_filter);
    }
    setArmedClear(std::nullopt);
}

void AlertCenter::setOpenStacks(const QSet<QString> &ids)
{
    if (ids == m_openStacks)
        return;
    m_openStacks = ids;
    emit openStacksChanged(m_openStacks);
}

void AlertCenter::setArmedClear(std::optional<InboxFilter> filter)
{
    if (filter == m_armedClear)
        return;
    m_armedClear = filter;
    emit armedClearChanged(m_armedClear);
}

void AlertCenter::setArmedComplete(std::optional<QUuid> id)
{
    if (id == m_armedComplete)
        return;
    m_armedComplete = id;
    emit armedCompleteChanged(m_armedComplete);
}

void AlertCenter::dismiss(const InboxEntry &entry, bool whole)
{
    if (whole && entry.isStack()) {
        QSet<QUuid> ids;
        for (const AlertRecord &record : entry.records)
            ids.insert(record.id);
        remove(ids);
        QSet<QString> open = m_openStacks;
        open.remove(entry.id);
        setOpenStacks(open);
        return;
    }
    remove(entry.top().id);
}

void AlertCenter::runPrimary(const AlertRecord &record)
{
    const InboxAction action = InboxAction::primary(record, m_clock(), bool(m_reminderHandler));
    if (action.kind == InboxAction::Kind::complete) {
        if (m_armedComplete != record.id) {
            setArmedComplete(record.id);
            return;
        }
    }
    setArmedComplete(std::nullopt);
    perform(action, record);
}

void AlertCenter::perform(const InboxAction &action, const AlertRecord &record)
{
    using K = InboxAction::Kind;
    if (action.kind == K::complete) {
        if (m_reminderHandler && m_reminderHandler(action.text, true))
            remove(record.id);
        return;
    }
    if (!m_host)
        return;
    switch (action.kind) {
    case K::join:
        if (const auto link = MeetingLink::validate(action.url))
            m_host->openURL(link->appURL.value_or(link->url));
        return;
    case K::complete:
        return;
    case K::viewLogs:
        if (const auto id = m_host->containerID(action.text))
            m_host->showContainer(*id);
        else
            m_host->openModule(QStringLiteral("docker"));
        return;
    case K::restart:
        if (!m_host->startTimer(action.minutes))
            m_host->openModule(QStringLiteral("timers"));
        return;
    case K::showInFinder: {
        QList<QUrl> files;
        for (const QString &path : action.paths) {
            if (QFileInfo::exists(path))
                files.append(QUrl::fromLocalFile(path));
        }
        if (files.isEmpty())
            m_host->beep();
        else
            m_host->revealFiles(files);
        return;
    }
    case K::cleanUp:
        if (!m_host->showRemovedApp(action.text))
            m_host->openModule(QStringLiteral("disk"));
        return;
    case K::openInBrowser:
        // The row only offers pages on this machine; check again, the action came from a record.
        if (isLocalWebURL(action.url))
            m_host->openURL(action.url);
        return;
    case K::open:
        m_host->openModule(action.text);
        return;
    case K::openTerminal:
        m_host->openTerminal();
        return;
    case K::details:
        if (record.kind == u"keepAwake.awaySummary")
            m_host->openAwaySummary();
        else
            m_host->openModule(record.moduleID);
        return;
    case K::allowFinder:
        m_host->requestFinderAutomation();
        return;
    }
}

void AlertCenter::useSamples(const QList<AlertRecord> &records)
{
    m_persists = false;
    m_saveTimer.stop();
    AlertHistory history;
    for (const AlertRecord &record : records)
        history.append(record);
    m_history = history;
    emit historyChanged(m_history);
}

} // namespace quendle
