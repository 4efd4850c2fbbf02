#pragma once

#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/events/InboxAction.h"
#include "WembrelCore/events/InboxPlan.h"
#include "WembrelCore/foundation/SaveDebounce.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <optional>

namespace quendle {

class AlertCenterHost;

// The one owner of the alert history: loads alerts.json at creation, saves it
// 2 s after the last change and at quit, publishes it, keeps the inbox's
// interface state for the run and carries out the inbox actions. Main thread.
class AlertCenter : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // (reminder id, complete) -> it worked; false snoozes.
    using ReminderHandler = std::function<bool(const QString &, bool)>;

    static constexpr int saveDelayMs = 2000;
    // However often the history changes, a change is on disk this soon.
    static constexpr int saveLongestDelayMs = 10000;

    // Reads `filePath` unless `snapshotMode`; a damaged file is moved aside.
    AlertCenter(const QString &filePath, bool snapshotMode, Clock clock, QObject *parent = nullptr);

    // The app's centre over the data folder's alerts.json, created on first use.
    static AlertCenter &shared();
    // Writes a pending save of the shared centre now (quit, SIGTERM); nothing
    // when it was never created.
    static void saveSharedNow();

    const QString &filePath() const { return m_url; }
    const AlertHistory &history() const { return m_history; }
    InboxFilter filter() const { return m_filter; }
    const QSet<QString> &openStacks() const { return m_openStacks; }
    std::optional<InboxFilter> armedClear() const { return m_armedClear; }
    std::optional<QUuid> armedComplete() const { return m_armedComplete; }
    bool persists() const { return m_persists; }
    bool savePending() const { return m_saveTimer.isActive(); }
    QDateTime now() const { return m_clock(); }

    void setOpenStacks(const QSet<QString> &ids);
    void setArmedClear(std::optional<InboxFilter> filter);
    void setArmedComplete(std::optional<QUuid> id);

    const ReminderHandler &reminderHandler() const { return m_reminderHandler; }
    void setReminderHandler(ReminderHandler handler) { m_reminderHandler = std::move(handler); }
    // Where the inbox actions go; none leaves them undone.
    void setHost(AlertCenterHost *host) { m_host = host; }

    // Calls `receiver` with the current history at once, then with every new one.
    QMetaObject::Connection subscribe(QObject *context, const std::function<void(const AlertHistory &)> &receiver);

    void append(const AlertRecord &record);
    void remove(const QUuid &id);
    void remove(const QSet<QUuid> &ids);
    void clear();
    void markAllRead();
    void setFilter(InboxFilter filter);
    void dismiss(const InboxEntry &entry, bool whole);
    void runPrimary(const AlertRecord &record);
    void perform(const InboxAction &action, const AlertRecord &record);
    // Snapshot export only: shows these records and never writes.
    void useSamples(const QList<AlertRecord> &records);

    // Writes the history now and drops the pending debounced save; false when
    // nothing could be written (no saving in this run, or the write failed).
    bool saveNow();

signals:
    void historyChanged(const AlertHistory &history);
    void filterChanged(InboxFilter filter);
    void openStacksChanged(const QSet<QString> &ids);
    void armedClearChanged(std::optional<InboxFilter> filter);
    void armedCompleteChanged(std::optional<QUuid> id);

private:
    void load();
    void mutateHistory(const std::function<void(AlertHistory &)> &change);
    void scheduleSave();

    AlertHistory m_history;
    ReminderHandler m_reminderHandler;
    QString m_url;
    QTimer m_saveTimer;
    SaveDebounce m_saveDebounce{saveDelayMs, saveLongestDelayMs};
    bool m_persists = true;
    InboxFilter m_filter = InboxFilter::all;
    QSet<QString> m_openStacks;
    std::optional<InboxFilter> m_armedClear;
    std::optional<QUuid> m_armedComplete;
    Clock m_clock;
    AlertCenterHost *m_host = nullptr;
};

} // namespace quendle
