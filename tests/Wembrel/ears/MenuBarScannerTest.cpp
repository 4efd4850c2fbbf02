#include "Wembrel/ears/MenuBarScanner.h"

#include "FakeNotchScheduler.h"
#include "WembrelCore/notch/NotchClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>

namespace quendle {

namespace {

// A desktop with a menu bar: frames handed out as set, reads counted.
class ScannerTestReader : public MenuBarReader {
public:
    bool available() const override { return true; }
    std::optional<App> frontmost() override { return front; }
    QList<qint64> runningApps() override { return {1, 2}; }
    QList<QRectF> screenFrames() override { return {screen}; }
    void observe(std::function<void(MenuBarScanEvent)> onEvent) override { workspace = std::move(onEvent); }
    void stopObserving() override { workspace = {}; }
    QList<QRectF> readMenuBar(qint64) override
    {
        ++menuReads;
        return menuFrames;
    }
    std::pair<QList<QRectF>, bool> readExtras(const QList<qint64> &, double) override
    {
        ++extrasReads;
        return {extraFrames, extrasComplete};
    }

    // Frames in reader space: y down from the primary screen's top.
    QRectF screen{0, 0, 1512, 982};
    std::optional<App> front = App{42, QStringLiteral("Editor")};
    QList<QRectF> menuFrames;
    QList<QRectF> extraFrames;
    bool extrasComplete = true;
    int menuReads = 0;
    int extrasReads = 0;
    std::function<void(MenuBarScanEvent)> workspace;
};

class MenuBarScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
        scanner = std::make_unique<MenuBarScanner>(&reader, &scheduler,
                                                   [this](std::function<void()> job) { queue.push_back(std::move(job)); });
        scanner->setOnChange([this] { ++changes; });
    }
    void TearDown() override
    {
        scanner.reset();
        NotchClock::setPinned(std::nullopt);
    }

    // Runs the reads waiting on the queue and hands their results back.
    void drain()
    {
        // A receipt may owe another scan, which queues another read.
        while (!queue.empty()) {
            while (!queue.empty()) {
                auto job = std::move(queue.front());
                queue.pop_front();
                job();
            }
            QCoreApplication::sendPostedEvents();
        }
    }
    void switchOn()
    {
        scanner->setScreen(screen, notch);
        scanner->setWanted(true);
        scanner->update();
        scheduler.advance(0);
        drain();
    }

    // Scanner space: y up; the screen's top edge at 982.
    const QRectF screen{0, 0, 1512, 982};
    const QRectF notch{656, 950, 200, 32};
    ScannerTestReader reader;
    FakeNotchScheduler scheduler;
    std::deque<std::function<void()>> queue;
    std::unique_ptr<MenuBarScanner> scanner;
    int changes = 0;
};

} // namespace

TEST_F(MenuBarScannerTest, SwitchingOnMeasuresBothSidesAndPublishesOnce)
{
    switchOn();
    ASSERT_TRUE(scanner->active());
    EXPECT_EQ(reader.menuReads, 1);
    EXPECT_EQ(reader.extrasReads, 1);
    // Nothing in the menu bar: the whole width beside the notch is free.
    ASSERT_TRUE(scanner->gaps());
    EXPECT_DOUBLE_EQ(scanner->gaps()->left, 656);
    EXPECT_DOUBLE_EQ(scanner->gaps()->right, 1512 - 856);
    EXPECT_EQ(changes, 1);

    // The same measurement again: no change reported.
    scanner->schedule(MenuBarScanEvent::screenChanged);
    scheduler.advance(0);
    drain();
    EXPECT_EQ(changes, 1);

    // Already active with a notch: update does nothing.
    scanner->update();
    scheduler.advance(0);
    EXPECT_TRUE(queue.empty());

    // Menus and status items measured in reader space narrow the gaps.
    reader.menuFrames = {QRectF(10, 0, 600, 24)};
    reader.extraFrames = {QRectF(1000, 0, 30, 24)};
    scanner->schedule(MenuBarScanEvent::screenChanged);
    scheduler.advance(0);
    drain();
    EXPECT_DOUBLE_EQ(scanner->gaps()->left, 656 - 610);
    EXPECT_DOUBLE_EQ(scanner->gaps()->right, 1000 - 856);
    EXPECT_EQ(scanner->gaps()->app, QStringLiteral("Editor"));
    EXPECT_EQ(changes, 3) << "each receipt publishes what changed";
}

TEST_F(MenuBarScannerTest, BurstsOfRequestsEndInOneScan)
{
    switchOn();
    const int before = reader.menuReads;
    // Five activations inside the debounce: one menu scan, 0.15 s after the last.
    for (int i = 0; i < 5; ++i) {
        reader.workspace(MenuBarScanEvent::appActivated);
        scheduler.advance(0.02);
    }
    scheduler.advance(0.1);
    drain();
    EXPECT_EQ(reader.menuReads, before);
    scheduler.advance(0.06);
    drain();
    EXPECT_EQ(reader.menuReads, before + 1);
    EXPECT_EQ(reader.extrasReads, 1) << "an activation rescans only the menus";

    // Three requests while a scan runs: exactly one more scan afterwards.
    scanner->scanMenus();
    ASSERT_EQ(queue.size(), 1u);
    for (int i = 0; i < 3; ++i)
        scanner->scanMenus();
    EXPECT_EQ(queue.size(), 1u);
    drain();
    EXPECT_EQ(reader.menuReads, before + 3);
    EXPECT_TRUE(queue.empty());

    // No frontmost application: no scan and nothing owed.
    reader.front.reset();
    scanner->scanMenus();
    EXPECT_TRUE(queue.empty());
}

TEST_F(MenuBarScannerTest, StatusItemsAreReadAgainOnlyWhenStale)
{
    // Before any status-item scan the ears showing starts one at once.
    scanner->setScreen(screen, notch);
    scanner->setWanted(true);
    scanner->update();
    scanner->schedule(MenuBarScanEvent::earsWillShow);
    scheduler.advance(0);
    drain();
    EXPECT_EQ(reader.extrasReads, 1);

    scheduler.advance(299);
    scanner->schedule(MenuBarScanEvent::earsWillShow);
    scheduler.advance(0);
    drain();
    EXPECT_EQ(reader.extrasReads, 1);

    scheduler.advance(2);
    const int menus = reader.menuReads;
    scanner->schedule(MenuBarScanEvent::earsWillShow);
    scheduler.advance(0);
    drain();
    EXPECT_EQ(reader.extrasReads, 2);
    EXPECT_EQ(reader.menuReads, menus);

    // A launch waits three seconds for the new item to appear.
    reader.workspace(MenuBarScanEvent::appLaunchedOrQuit);
    scheduler.advance(2.9);
    drain();
    EXPECT_EQ(reader.extrasReads, 2);
    scheduler.advance(0.2);
    drain();
    EXPECT_EQ(reader.extrasReads, 3);
}

TEST_F(MenuBarScannerTest, IncompleteScansKeepEarlierFramesButTheFirstOnePublishes)
{
    reader.extraFrames = {QRectF(1000, 0, 30, 24)};
    reader.extrasComplete = false;
    switchOn();
    EXPECT_DOUBLE_EQ(scanner->gaps()->right, 1000 - 856) << "the first incomplete scan publishes what it found";

    reader.extrasComplete = true;
    scanner->scanExtras();
    drain();
    reader.extraFrames = {QRectF(900, 0, 30, 24)};
    reader.extrasComplete = false;
    const QDateTime before = *scanner->extrasAt();
    scheduler.advance(5);
    scanner->scanExtras();
    drain();
    EXPECT_DOUBLE_EQ(scanner->gaps()->right, 1000 - 856);
    EXPECT_GT(*scanner->extrasAt(), before) << "stamped after an incomplete scan too";
}

TEST_F(MenuBarScannerTest, StoppingDropsResultsStillOnTheWay)
{
    switchOn();
    ASSERT_EQ(changes, 1);
    scanner->scanMenus();
    ASSERT_EQ(queue.size(), 1u);
    // The notch screen loses its notch: the scanner stops and clears the measurement.
    scanner->setScreen(screen, std::nullopt);
    scanner->update();
    EXPECT_FALSE(scanner->active());
    EXPECT_FALSE(scanner->gaps());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(reader.workspace) << "observers removed";
    drain();
    EXPECT_FALSE(scanner->gaps());
    EXPECT_TRUE(scanner->menus().isEmpty());
    EXPECT_EQ(changes, 2);

    // Switching off the setting also stops it.
    scanner->setScreen(screen, notch);
    scanner->update();
    scheduler.advance(0);
    drain();
    EXPECT_TRUE(scanner->gaps());
    scanner->setWanted(false);
    scanner->update();
    EXPECT_FALSE(scanner->active());
    EXPECT_FALSE(scanner->gaps());
}

TEST(MenuBarScannerUnavailableTest, ADesktopWithoutAMenuBarNeverScans)
{
    UnavailableMenuBarReader reader;
    MenuBarScanner scanner(&reader);
    scanner.setScreen(QRectF(0, 0, 1512, 982), QRectF(656, 950, 200, 32));
    scanner.setWanted(true);
    scanner.update();
    EXPECT_FALSE(scanner.active());
    EXPECT_FALSE(scanner.gaps());
}

} // namespace quendle
