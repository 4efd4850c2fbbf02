#include "Wembrel/alerts/InboxSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertListView.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QVBoxLayout>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kInboxSnapshotNow = QDateTime(QDate(2026, 3, 4), QTime(15, 30), Qt::UTC);

// The page with the centre and settings it shows, kept alive together.
class InboxSnapshotPage : public QWidget {
public:
    InboxSnapshotPage(const QList<AlertRecord> &samples, const std::function<void(AlertCenter &, SettingsStore &)> &state)
        : m_center(QString(), true, [] { return kInboxSnapshotNow; }, this)
    {
        m_center.useSamples(samples);
        m_center.setReminderHandler([](const QString &, bool) { return true; });
        if (state)
            state(m_center, m_settings);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        m_view = new AlertListView(m_center, m_settings, [] { return kInboxSnapshotNow; }, this);
        m_view->setTimeZone(QTimeZone::utc());
        layout->addWidget(m_view);
    }

    AlertListView *view() const { return m_view; }

private:
    MemoryUserDefaults m_defaults;
    SettingsStore m_settings{m_defaults};
    AlertCenter m_center;
    AlertListView *m_view = nullptr;
};

AlertRecord inboxSnapshotRecord(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                                int minutesAgo, std::optional<AlertRecord::Action> action = std::nullopt)
{
    return AlertRecord::make(kind, moduleID, title, text, kInboxSnapshotNow.addSecs(-60 * qint64(minutesAgo)),
                             std::move(action));
}

// Oldest first: the history puts the last one on top.
QList<AlertRecord> inboxSnapshotSamples()
{
    using R = AlertRecord;
    return {
        inboxSnapshotRecord(u"disk.low"_s, u"disk"_s, u"Disk almost full"_s, u"12 GB left on Macintosh HD"_s, 60 * 80),
        inboxSnapshotRecord(u"brew.done"_s, u"brew"_s, u"3 packages upgraded"_s, u"node, git, ripgrep"_s, 60 * 50),
        inboxSnapshotRecord(u"timers.done"_s, u"timers"_s, u"Tea is ready"_s, u"5 min timer"_s, 60 * 20,
                            R::RestartTimer{5}),
        inboxSnapshotRecord(u"docker.crashed"_s, u"docker"_s, u"api exited"_s, u"Exit code 137"_s, 130,
                            R::ContainerLogs{u"api"_s}),
        inboxSnapshotRecord(u"docker.crashed"_s, u"docker"_s, u"worker exited"_s, u"Exit code 1"_s, 95,
                            R::ContainerLogs{u"worker"_s}),
        inboxSnapshotRecord(u"docker.crashed"_s, u"docker"_s, u"web exited"_s, u"Exit code 1"_s, 70,
                            R::ContainerLogs{u"web"_s}),
        inboxSnapshotRecord(u"ai.finished"_s, u"ai"_s, u"Claude Code finished"_s, u"Refactor the parser · quendle"_s, 40),
        inboxSnapshotRecord(u"calendar.reminder"_s, u"calendar"_s, u"Call the bank"_s, u"Due 15:00"_s, 25,
                            R::CompleteReminder{u"rem-1"_s}),
        inboxSnapshotRecord(u"ai.stuck"_s, u"ai"_s, u"Codex needs your input"_s, u"Approve running the tests?"_s, 4),
    };
}

void addInboxSnapshot(const char *name, const std::function<void(AlertCenter &, SettingsStore &)> &state,
                      QList<AlertRecord> samples = inboxSnapshotSamples())
{
    SnapshotEntry entry;
    entry.name = QStringLiteral("inbox/") + QLatin1StringView(name);
    entry.size = QSize(560, 640);
    entry.make = [samples, state] { return new InboxSnapshotPage(samples, state); };
    SnapshotCatalogue::add(entry);
}

} // namespace

void registerInboxSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    addInboxSnapshot("empty", {}, {});
    addInboxSnapshot("all", {});
    addInboxSnapshot("stack-open-clear-armed", [](AlertCenter &center, SettingsStore &) {
        center.setOpenStacks({u"earlierToday|automatic:brand:docker/docker.crashed"_s});
        center.setArmedClear(InboxFilter::all);
    });
    addInboxSnapshot("dev-by-app", [](AlertCenter &center, SettingsStore &settings) {
        settings.setValue(Keys::notificationGrouping, NotificationGrouping::byApp);
        center.setFilter(InboxFilter::dev);
    });
    addInboxSnapshot("complete-armed-grouping-off", [](AlertCenter &center, SettingsStore &settings) {
        settings.setValue(Keys::notificationGrouping, NotificationGrouping::off);
        for (const AlertRecord &record : center.history().records) {
            if (record.kind == u"calendar.reminder")
                center.setArmedComplete(record.id);
        }
    });
}

} // namespace quendle
