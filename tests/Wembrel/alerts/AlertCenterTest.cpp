#include "FakeNotchAccess.h"
#include "TestFiles.h"
#include "Wembrel/alerts/DesktopAlertCenterHost.h"
#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertCenterHost.h"
#include "Wembrel/app/Termination.h"
#include "WembrelCore/settings/CorruptFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kCenterNow = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

// Records every call; answers as configured.
struct RecordingAlertHost : AlertCenterHost {
    QStringList calls;
    std::optional<QString> container;
    bool timers = true;
    bool disk = true;

    void openModule(const QString &id) override { calls << u"open:"_s + id; }
    std::optional<QString> containerID(const QString &) override { return container; }
    void showContainer(const QString &id) override { calls << u"container:"_s + id; }
    bool startTimer(int minutes) override
    {
        if (timers)
            calls << u"timer:"_s + QString::number(minutes);
        return timers;
    }
    bool showRemovedApp(const QString &id) override
    {
        if (disk)
            calls << u"removed:"_s + id;
        return disk;
    }
    void revealFiles(const QList<QUrl> &files) override
    {
        for (const QUrl &file : files)
            calls << u"reveal:"_s + file.toLocalFile();
    }
    void beep() override { calls << u"beep"_s; }
    void openURL(const QUrl &url) override { calls << u"url:"_s + url.toString(); }
    void openTerminal() override { calls << u"terminal"_s; }
    void openAwaySummary() override { calls << u"away"_s; }
    void requestFinderAutomation() override { calls << u"finder"_s; }
};

struct AlertCenterTest : ::testing::Test {
    QTemporaryDir dir;
    QDateTime now = kCenterNow;
    QString path() const { return dir.filePath(u"alerts.json"_s); }
    std::unique_ptr<AlertCenter> make(bool snapshot = false)
    {
        return std::make_unique<AlertCenter>(path(), snapshot, [this] { return now; });
    }
    static AlertRecord alert(const QString &kind = u"docker.crashed"_s, const QString &moduleID = u"docker"_s,
                             std::optional<AlertRecord::Action> action = std::nullopt)
    {
        return AlertRecord::make(kind, moduleID, u"web exited"_s, u"code 1"_s, kCenterNow, std::move(action));
    }
};

} // namespace

TEST_F(AlertCenterTest, ChangesSaveOnceAfterTheQuietPeriodPrivately)
{
    auto center = make();
    int published = 0;
    center->subscribe(center.get(), [&](const AlertHistory &) { ++published; });
    EXPECT_EQ(published, 1) << "a subscriber hears the current history at once";

    for (int i = 0; i < 3; ++i)
        center->append(alert());
    EXPECT_EQ(published, 4);
    EXPECT_TRUE(center->savePending());
    EXPECT_FALSE(QFile::exists(path())) << "nothing is written before the debounce ends";

    ASSERT_TRUE(center->saveNow());
    EXPECT_FALSE(center->savePending());
    EXPECT_EQ(fileMode(path()), 0600u);
    EXPECT_EQ(AlertHistory::load(readFile(path())).first, center->history());
    EXPECT_EQ(center->history().records.size(), 3);

    // The next run reads the same history back.
    EXPECT_EQ(make()->history(), center->history());
}

TEST_F(AlertCenterTest, MarkAllReadWritesOnlyWhenSomethingWasUnread)
{
    auto center = make();
    center->markAllRead();
    EXPECT_FALSE(center->savePending());

    center->append(alert());
    center->saveNow();
    now = now.addSecs(10);
    center->markAllRead();
    EXPECT_TRUE(center->savePending());
    EXPECT_EQ(center->history().lastSeen, now);
    EXPECT_EQ(center->history().unread(), 0);

    // Clear takes the centre's clock: later alerts are unread, earlier ones read.
    now = now.addSecs(10);
    center->clear();
    EXPECT_EQ(center->history().lastSeen, now);
}

TEST_F(AlertCenterTest, ADamagedFileIsMovedAsideAndNeverSavedOver)
{
    writeFile(path(), "{\"records\":[");
    auto center = make();
    EXPECT_TRUE(center->history().records.isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(CorruptFile::hasQuarantined(path()));
    const QStringList aside = QDir(dir.path()).entryList({u"alerts.json.corrupt-*"_s});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(dir.filePath(aside.first())), QByteArray("{\"records\":["));

    center->append(alert());
    EXPECT_TRUE(center->saveNow()) << "a fresh file replaces the one moved aside";
    EXPECT_EQ(make()->history().records.size(), 1);
}

TEST_F(AlertCenterTest, SnapshotModeReadsAndWritesNothing)
{
    writeFile(path(), "damaged");
    auto center = make(true);
    center->useSamples({alert(u"a.one"_s), alert(u"a.two"_s)});
    EXPECT_EQ(center->history().records.first().kind, u"a.two"_s) << "the last sample ends first";
    center->append(alert());
    EXPECT_FALSE(center->savePending());
    EXPECT_FALSE(center->saveNow());
    EXPECT_EQ(readFile(path()), QByteArray("damaged"));
    EXPECT_FALSE(CorruptFile::hasQuarantined(path()));
}

TEST_F(AlertCenterTest, QuitWritesThePendingSave)
{
    auto center = make();
    center->append(alert());
    ASSERT_TRUE(center->savePending());

    Termination termination;
    termination.saveData = [&] {
        if (center->savePending())
            center->saveNow();
    };
    termination.run();
    EXPECT_FALSE(center->savePending());
    EXPECT_EQ(AlertHistory::load(readFile(path())).first.records.size(), 1);
    EXPECT_EQ(fileMode(path()), 0600u);
}

// One alert every 1.5 s never leaves the 2 s quiet period, yet the history
// reaches the disk within the longest delay of the first change.
TEST_F(AlertCenterTest, ChangesThatKeepComingAreSavedWithinTheLongestDelay)
{
    auto center = make();
    const QDateTime first = now;
    int appended = 0;
    while (!QFile::exists(path()) && first.msecsTo(now) <= 30000) {
        center->append(alert());
        ++appended;
        now = now.addMSecs(1500);
    }
    ASSERT_TRUE(QFile::exists(path())) << "no save while alerts kept coming";
    // No event loop runs here: the save comes with the first change past the longest delay.
    EXPECT_LT(first.msecsTo(now.addMSecs(-1500)), AlertCenter::saveLongestDelayMs + 1500);
    EXPECT_EQ(AlertHistory::load(readFile(path())).first.records.size(), appended);
}

// A copy that a killed save left beside the file goes at the next start; a
// file that only looks alike stays.
TEST_F(AlertCenterTest, TemporariesOfAKilledSaveAreRemovedAtStart)
{
    writeFile(path() + u".tmp-a1B2c3"_s, "half a history");
    writeFile(path() + u".backup"_s, "the user's own");
    auto center = make();
    EXPECT_FALSE(QFile::exists(path() + u".tmp-a1B2c3"_s));
    EXPECT_TRUE(QFile::exists(path() + u".backup"_s));
}

TEST_F(AlertCenterTest, CompletingTakesTwoPressesOnTheSameRecord)
{
    auto center = make();
    RecordingAlertHost host;
    center->setHost(&host);
    QStringList completed;
    bool handlerAnswer = true;
    center->setReminderHandler([&](const QString &id, bool complete) {
        completed << (complete ? u"done:"_s : u"snooze:"_s) + id;
        return handlerAnswer;
    });
    const AlertRecord a = alert(u"calendar.reminder"_s, u"calendar"_s, AlertRecord::CompleteReminder{u"r-a"_s});
    const AlertRecord b = alert(u"calendar.reminder"_s, u"calendar"_s, AlertRecord::CompleteReminder{u"r-b"_s});
    center->append(a);
    center->append(b);

    center->runPrimary(a);
    EXPECT_EQ(center->armedComplete(), a.id);
    center->runPrimary(b);
    EXPECT_EQ(center->armedComplete(), b.id) << "another record re-arms";
    EXPECT_TRUE(completed.isEmpty());

    handlerAnswer = false;
    center->runPrimary(b);
    EXPECT_EQ(completed, QStringList{u"done:r-b"_s});
    EXPECT_EQ(center->history().records.size(), 2) << "a refused completion leaves the record";

    handlerAnswer = true;
    center->runPrimary(b);
    center->runPrimary(b);
    EXPECT_EQ(center->history().records.size(), 1);

    center->runPrimary(a);
    EXPECT_EQ(center->armedComplete(), a.id);
    center->runPrimary(alert());
    EXPECT_FALSE(center->armedComplete()) << "any other primary action disarms";
    EXPECT_EQ(host.calls, QStringList{u"open:docker"_s});
}

TEST_F(AlertCenterTest, PerformTable)
{
    QTemporaryDir files;
    const QString existing = files.filePath(u"a.txt"_s);
    writeFile(existing, "x");
    struct Case {
        const char *name;
        InboxAction action;
        AlertRecord record;
        std::function<void(RecordingAlertHost &)> setup;
        QStringList calls;
    };
    const QList<Case> cases{
        {"join", InboxAction::join(QUrl(u"https://zoom.us/j/1"_s)), alert(), {}, {u"url:https://zoom.us/j/1"_s}},
        {"join not a meeting", InboxAction::join(QUrl(u"https://example.com"_s)), alert(), {}, {}},
        {"logs found", InboxAction::viewLogs(u"web"_s), alert(), [](auto &h) { h.container = u"c1"_s; },
         {u"container:c1"_s}},
        {"logs missing", InboxAction::viewLogs(u"web"_s), alert(), {}, {u"open:docker"_s}},
        {"timer", InboxAction::restart(25), alert(), {}, {u"timer:25"_s}},
        {"timer off", InboxAction::restart(25), alert(), [](auto &h) { h.timers = false; }, {u"open:timers"_s}},
        {"reveal", InboxAction::showInFinder({u"/nonexistent/x"_s, existing}), alert(), {}, {u"reveal:"_s + existing}},
        {"reveal all gone", InboxAction::showInFinder({u"/nonexistent/x"_s}), alert(), {}, {u"beep"_s}},
        {"clean up", InboxAction::cleanUp(u"com.x"_s), alert(), {}, {u"removed:com.x"_s}},
        {"clean up off", InboxAction::cleanUp(u"com.x"_s), alert(), [](auto &h) { h.disk = false; }, {u"open:disk"_s}},
        {"browser", InboxAction::openInBrowser(QUrl(u"http://localhost:3000"_s)), alert(), {},
         {u"url:http://localhost:3000"_s}},
        {"open", InboxAction::open(u"git"_s), alert(), {}, {u"open:git"_s}},
        {"terminal", InboxAction::openTerminal(), alert(), {}, {u"terminal"_s}},
        {"details away", InboxAction::details(), alert(u"keepAwake.awaySummary"_s, u"keepAwake"_s), {}, {u"away"_s}},
        {"details other", InboxAction::details(), alert(u"ai.finished"_s, u"ai"_s), {}, {u"open:ai"_s}},
        {"finder", InboxAction::allowFinder(), alert(), {}, {u"finder"_s}},
        {"complete without handler", InboxAction::complete(u"r"_s), alert(), {}, {}},
    };
    for (const Case &c : cases) {
        auto center = make(true);
        RecordingAlertHost host;
        if (c.setup)
            c.setup(host);
        center->setHost(&host);
        center->perform(c.action, c.record);
        EXPECT_EQ(host.calls, c.calls) << c.name;
    }
}

TEST_F(AlertCenterTest, FilterDismissAndInterfaceState)
{
    auto center = make(true);
    int filterSignals = 0;
    QObject::connect(center.get(), &AlertCenter::filterChanged, [&] { ++filterSignals; });
    center->setArmedClear(InboxFilter::dev);
    center->setFilter(InboxFilter::all);
    EXPECT_EQ(filterSignals, 0) << "the same filter notifies nobody";
    EXPECT_FALSE(center->armedClear()) << "but drops the clear arming";
    center->setArmedClear(InboxFilter::dev);
    center->setFilter(InboxFilter::system);
    EXPECT_EQ(filterSignals, 1);
    EXPECT_FALSE(center->armedClear());

    const AlertRecord a = alert();
    const AlertRecord b = alert();
    const AlertRecord c = alert();
    for (const AlertRecord &r : {a, b, c})
        center->append(r);
    const InboxEntry stack{u"s"_s, u"Docker"_s, {c, b}, false};
    center->setOpenStacks({u"s"_s, u"t"_s});
    center->dismiss(stack, false);
    EXPECT_EQ(center->history().records.size(), 2) << "only the top record";
    center->dismiss(InboxEntry{u"s"_s, u"Docker"_s, {b, a}, false}, true);
    EXPECT_TRUE(center->history().records.isEmpty());
    EXPECT_EQ(center->openStacks(), QSet<QString>{u"t"_s});
}

TEST_F(AlertCenterTest, DesktopHostOpensModulesPagesAndFolders)
{
    struct RecordingOpener : DesktopOpener {
        QStringList opened;
        void openUrl(const QUrl &url) override { opened << url.toString(); }
        void openTerminal() override { opened << u"terminal"_s; }
    } opener;
    FakeNotchAccess notch;
    DesktopAlertCenterHost host(&notch, opener);
    auto center = make(true);
    center->setHost(&host);

    QTemporaryDir files;
    const QString file = files.filePath(u"report.txt"_s);
    writeFile(file, "x");
    center->perform(InboxAction::showInFinder({file}), alert());
    center->perform(InboxAction::openInBrowser(QUrl(u"http://localhost:3000"_s)), alert());
    center->perform(InboxAction::openTerminal(), alert());
    center->perform(InboxAction::restart(5), alert());
    center->perform(InboxAction::viewLogs(u"web"_s), alert());
    EXPECT_EQ(opener.opened, (QStringList{QUrl::fromLocalFile(files.path()).toString(), u"http://localhost:3000"_s,
                                          u"terminal"_s}));
    EXPECT_EQ(notch.opened, (QStringList{u"timers"_s, u"docker"_s}));
}
