#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertListView.h"
#include "Wembrel/alerts/InboxRowView.h"
#include "Wembrel/alerts/InboxSnapshots.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kListNow = QDateTime(QDate(2026, 3, 4), QTime(15, 30), Qt::UTC);

struct AlertListViewTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    AlertCenter center{QString(), true, [] { return kListNow; }};

    std::unique_ptr<AlertListView> show()
    {
        auto view = std::make_unique<AlertListView>(center, settings, [] { return kListNow; });
        view->setTimeZone(QTimeZone::utc());
        view->resize(520, 600);
        view->show();
        settle();
        return view;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void add(const QString &kind, const QString &moduleID, const QString &title, int minutesAgo,
             std::optional<AlertRecord::Action> action = std::nullopt)
    {
        center.append(AlertRecord::make(kind, moduleID, title, u"text"_s, kListNow.addSecs(-60 * qint64(minutesAgo)),
                                        std::move(action)));
    }
    template <typename T>
    static QList<T *> all(QWidget *view)
    {
        QList<T *> out;
        for (T *w : view->findChildren<T *>()) {
            if (w->isVisibleTo(view))
                out.append(w);
        }
        return out;
    }
};

} // namespace

TEST_F(AlertListViewTest, EmptyHistoryShowsCaptionAndEmptyStateOnly)
{
    const auto view = show();
    EXPECT_EQ(view->captionLabel()->text(), u"Nothing new"_s);
    ASSERT_TRUE(view->emptyState());
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_TRUE(view->chips().isEmpty());
    EXPECT_FALSE(view->clearButton());
    EXPECT_FALSE(view->list());
}

TEST_F(AlertListViewTest, ChipsSectionsAndTwoClickClear)
{
    add(u"disk.low"_s, u"disk"_s, u"Disk almost full"_s, 90);
    add(u"docker.crashed"_s, u"docker"_s, u"api exited"_s, 80);
    add(u"docker.crashed"_s, u"docker"_s, u"web exited"_s, 70);
    center.setFilter(InboxFilter::agents);
    const auto view = show();
    EXPECT_EQ(center.filter(), InboxFilter::all) << "a filter with nothing left falls back in the centre";
    EXPECT_EQ(view->captionLabel()->text(), u"3 notifications"_s);
    ASSERT_EQ(view->chips().size(), 3);
    EXPECT_EQ(view->chips()[0]->objectName(), u"inbox.chip.all"_s);
    EXPECT_EQ(view->chips()[0]->height(), 24);
    EXPECT_LT(view->chips()[2]->geometry().right(), view->clearButton()->geometry().left());

    const QList<InboxRowView *> rows = all<InboxRowView>(view.get());
    ASSERT_EQ(rows.size(), 2) << "the two docker alerts stack";
    EXPECT_EQ(rows[0]->look().stackCount, 2);
    EXPECT_EQ(rows[0]->height(), int(InboxRowView::rowHeight));
    EXPECT_EQ(rows[0]->menuTitles(), QStringList{u"Clear 2 notifications from Docker"_s});

    // Expanding the stack through its count button, then the first click of clear only arms.
    rows[0]->countButton()->click();
    settle();
    EXPECT_EQ(all<InboxRowView>(view.get()).size(), 3);
    view->clearButton()->click();
    settle();
    EXPECT_EQ(view->clearButton()->title(), u"Clear all?"_s);
    EXPECT_EQ(view->clearButton()->toolTip(), u"Click again to remove 3 notifications"_s);
    EXPECT_EQ(center.history().records.size(), 3);

    // Choosing another chip drops the arming.
    center.setFilter(InboxFilter::dev);
    settle();
    EXPECT_EQ(view->clearButton()->title(), u"Clear dev"_s);
    view->clearButton()->click();
    settle();
    view->clearButton()->click();
    settle();
    EXPECT_EQ(center.history().records.size(), 1) << "clearing dev removes only what dev shows";
    EXPECT_TRUE(center.openStacks().isEmpty());
    EXPECT_EQ(center.history().records.first().moduleID, u"disk"_s);
}

TEST_F(AlertListViewTest, CompleteArmsThenCompletesAndHidingDisarms)
{
    QStringList handled;
    center.setReminderHandler([&](const QString &id, bool complete) {
        handled << id + (complete ? u":done"_s : u":snooze"_s);
        return true;
    });
    add(u"calendar.reminder"_s, u"calendar"_s, u"Call the bank"_s, 10, AlertRecord::CompleteReminder{u"r1"_s});
    const auto view = show();
    InboxRowView *row = all<InboxRowView>(view.get()).value(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->menuTitles(), (QStringList{u"Snooze 10 min"_s, u"Remove"_s}));
    EXPECT_EQ(row->primaryButton()->title(), u"Complete"_s);
    row->primaryButton()->click();
    settle();
    row = all<InboxRowView>(view.get()).value(0);
    EXPECT_EQ(row->primaryButton()->title(), u"Complete?"_s);
    view->hide();
    EXPECT_FALSE(center.armedComplete());
    view->show();
    settle();
    row = all<InboxRowView>(view.get()).value(0);
    row->primaryButton()->click();
    settle();
    all<InboxRowView>(view.get()).value(0)->primaryButton()->click();
    settle();
    EXPECT_EQ(handled, QStringList{u"r1:done"_s});
    EXPECT_TRUE(center.history().records.isEmpty());
}

TEST_F(AlertListViewTest, ShowingThePageMarksEverythingRead)
{
    add(u"disk.low"_s, u"disk"_s, u"Disk almost full"_s, 1);
    ASSERT_EQ(center.history().unread(), 1);
    const auto view = show();
    EXPECT_EQ(center.history().unread(), 0);
}

TEST_F(AlertListViewTest, SnapshotsRenderTheInboxStates)
{
    registerInboxSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("inbox/")), 5);
}
