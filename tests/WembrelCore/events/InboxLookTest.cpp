#include "WembrelCore/events/InboxLook.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kLookNow = QDateTime(QDate(2026, 3, 4), QTime(15, 30), Qt::UTC);

AlertRecord lookRecord(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                       const QDateTime &date, std::optional<AlertRecord::Action> action = std::nullopt)
{
    return AlertRecord::make(kind, moduleID, title, text, date, std::move(action));
}

InboxLook::Inputs lookInputs(const QList<AlertRecord> &records)
{
    InboxLook::Inputs in;
    in.records = records;
    in.now = kLookNow;
    in.zone = QTimeZone::utc();
    in.isTimeSensitive = [](const AlertRecord &) { return false; };
    in.uses24Hour = true;
    in.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    return in;
}

} // namespace

TEST(InboxLook, EmptyHistoryShowsOnlyCaptionAndEmptyState)
{
    const InboxListLook look = InboxLook::list(lookInputs({}));
    EXPECT_TRUE(look.empty);
    EXPECT_EQ(look.caption, u"Nothing new"_s);
    EXPECT_TRUE(look.chips.isEmpty());
    EXPECT_TRUE(look.sections.isEmpty());
    EXPECT_EQ(InboxLook::emptyMessage(), u"Notifications keep your latest 100 until you clear them."_s);
}

TEST(InboxLook, ChipsClearButtonAndFallbackFilter)
{
    const QList<AlertRecord> records{
        lookRecord(u"disk.low"_s, u"disk"_s, u"Disk"_s, u""_s, kLookNow.addSecs(-60)),
        lookRecord(u"calendar.reminder"_s, u"calendar"_s, u"Call"_s, u""_s, kLookNow.addSecs(-120)),
        lookRecord(u"brew.done"_s, u"brew"_s, u"Brew"_s, u""_s, kLookNow.addSecs(-180)),
    };
    InboxLook::Inputs in = lookInputs(records);
    in.filter = InboxFilter::agents; // nothing from agents: shows all
    InboxListLook look = InboxLook::list(in);
    EXPECT_EQ(look.effective, InboxFilter::all);
    EXPECT_EQ(look.caption, u"3 notifications \u00B7 1 needs action"_s);
    QStringList chipIDs;
    for (const InboxChipLook &chip : look.chips)
        chipIDs << chip.focusID + u'@' + QString::number(chip.column) + (chip.selected ? u"*"_s : u""_s)
                       + (chip.dot ? u"•"_s : u""_s);
    EXPECT_EQ(chipIDs, (QStringList{u"inbox.chip.all@0*"_s, u"inbox.chip.needsAction@1•"_s, u"inbox.chip.dev@2"_s,
                                    u"inbox.chip.system@3"_s}));
    EXPECT_EQ(look.clear, (InboxClearLook{u"Clear all"_s, false, u"Remove the notifications shown here"_s, u"Clear all"_s, 4}));

    in.armedClear = InboxFilter::all;
    EXPECT_EQ(InboxLook::list(in).clear,
              (InboxClearLook{u"Clear all?"_s, true, u"Click again to remove 3 notifications"_s, u"Clear all"_s, 4}));
    in.filter = InboxFilter::dev;
    EXPECT_FALSE(InboxLook::list(in).clear.armed) << "an arming belongs to one filter";
    in.armedClear = InboxFilter::dev;
    EXPECT_EQ(InboxLook::list(in).clear.tooltip, u"Click again to remove 1 notification"_s);
}

TEST(InboxLook, RowsStacksAndSectionsAsDrawn)
{
    const AlertRecord reminder = lookRecord(u"calendar.reminder"_s, u"calendar"_s, u"Call the bank"_s, u"Due 15:00"_s,
                                            kLookNow.addSecs(-600), AlertRecord::CompleteReminder{u"r1"_s});
    QList<AlertRecord> dockers;
    for (int i = 0; i < 5; ++i)
        dockers << lookRecord(u"docker.crashed"_s, u"docker"_s, u"c"_s + QString::number(i), i == 0 ? u"Exit 1"_s : u""_s,
                              kLookNow.addSecs(-3600 - i));
    const AlertRecord old = lookRecord(u"x.y"_s, u"mystery"_s, u"Old"_s, u""_s, kLookNow.addDays(-3));
    InboxLook::Inputs in = lookInputs(QList<AlertRecord>{reminder} + dockers + QList<AlertRecord>{old});
    in.canComplete = true;

    InboxListLook look = InboxLook::list(in);
    ASSERT_EQ(look.sections.size(), 3);
    EXPECT_FALSE(look.sections[0].rule);
    EXPECT_TRUE(look.sections[1].rule);
    EXPECT_EQ(look.sections[0].heading, u"NEEDS ACTION"_s);

    const InboxRowLook needs = *look.sections[0].entries[0].row;
    EXPECT_EQ(needs.primaryTitle, u"Complete"_s);
    EXPECT_TRUE(needs.primaryAccent) << "needs-action rows have an accent button";
    EXPECT_TRUE(needs.offersSnooze);
    EXPECT_EQ(needs.time, u"15:20"_s);
    EXPECT_EQ(needs.primaryAccessibility, u"Complete: Call the bank"_s);

    const InboxRowLook stack = *look.sections[1].entries[0].row;
    EXPECT_EQ(stack.title, u"c0"_s);
    EXPECT_EQ(stack.stackCount, 5);
    EXPECT_EQ(stack.moreLabel, u"Show 4 more from Docker"_s);
    EXPECT_EQ(stack.detail, u"Exit 1 \u00B7 and 4 more"_s);
    EXPECT_EQ(stack.removeLabel, u"Clear 5 notifications from Docker"_s);
    EXPECT_TRUE(stack.removesStack);
    EXPECT_EQ(stack.brand, Brand::docker);
    EXPECT_FALSE(stack.primaryAccent);
    EXPECT_EQ(stack.primaryTitle, u"Open"_s);

    const InboxRowLook older = *look.sections[2].entries[0].row;
    EXPECT_EQ(older.symbol, u"bell.fill"_s) << "no brand, no module";
    EXPECT_EQ(older.time, u"1 Mar"_s);
    EXPECT_FALSE(older.detail) << "an empty text leaves the line out";
    EXPECT_EQ(older.removeLabel, u"Remove"_s);
    EXPECT_FALSE(older.offersSnooze);

    // Opened: a header, five plain rows and the pill; the armed reminder shows "Complete?".
    in.openStacks = {look.sections[1].entries[0].entry.id};
    in.armedComplete = reminder.id;
    look = InboxLook::list(in);
    EXPECT_EQ(look.sections[0].entries[0].row->primaryTitle, u"Complete?"_s);
    const auto &open = look.sections[1].entries[0].stack;
    ASSERT_TRUE(open);
    EXPECT_EQ(open->rows.size(), 5);
    EXPECT_EQ(open->lessLabel, u"Show less from Docker"_s);
    EXPECT_EQ(open->lessRow, 7);
    for (const InboxRowLook &row : open->rows) {
        EXPECT_FALSE(row.stackCount);
        EXPECT_FALSE(row.timeSensitive);
        EXPECT_EQ(row.removeLabel, u"Remove"_s);
    }
    EXPECT_EQ(open->rows[1].row, 3);

    // Grouping switched off: the open stack is gone and pruning drops it.
    in.grouping = NotificationGrouping::off;
    EXPECT_TRUE(InboxLook::prunedOpenStacks(in).isEmpty());
    in.grouping = NotificationGrouping::automatic;
    EXPECT_EQ(InboxLook::prunedOpenStacks(in), in.openStacks);
}

TEST(InboxLook, TimeSensitiveNeedsActionRowsCarryTheLabel)
{
    const AlertRecord hot = lookRecord(u"x.y"_s, u"docker"_s, u"Hot"_s, u""_s, kLookNow.addSecs(-60));
    InboxLook::Inputs in = lookInputs({hot});
    in.isTimeSensitive = [](const AlertRecord &) { return true; };
    const InboxListLook look = InboxLook::list(in);
    ASSERT_EQ(look.sections.size(), 1);
    EXPECT_TRUE(look.sections[0].entries[0].row->timeSensitive);
}
