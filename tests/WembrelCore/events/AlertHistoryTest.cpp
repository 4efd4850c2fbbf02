#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kHistoryNow = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

AlertRecord historyAlertAt(const QDateTime &date, const QString &kind = u"docker.crashed"_s,
                    std::optional<AlertRecord::Action> action = std::nullopt)
{
    return AlertRecord::make(kind, u"docker"_s, u"web exited"_s, u"code 1"_s, date, std::move(action));
}

QByteArray historyFileOf(const QJsonArray &records, std::optional<double> lastSeen = 0.0)
{
    QJsonObject object{{u"records"_s, records}};
    if (lastSeen)
        object.insert(u"lastSeen"_s, *lastSeen);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(AlertHistory, AppendCapsByInsertionOrderAndSkipsKindsWithoutHistory)
{
    AlertHistory history;
    const AlertRecord first = historyAlertAt(kHistoryNow.addDays(1)); // the newest date, appended first
    history.append(first);
    for (int i = 0; i < 100; ++i)
        history.append(historyAlertAt(kHistoryNow.addSecs(-i)));
    ASSERT_EQ(history.records.size(), AlertHistory::cap);
    EXPECT_FALSE(std::any_of(history.records.cbegin(), history.records.cend(),
                             [&](const AlertRecord &r) { return r.id == first.id; }));
    EXPECT_EQ(history.records.first().date, kHistoryNow.addSecs(-99));

    const AlertHistory before = history;
    history.append(historyAlertAt(kHistoryNow, u"pet.suggestion"_s));
    EXPECT_EQ(history, before);

    AlertHistory vets;
    vets.append(historyAlertAt(kHistoryNow, u"docker.crashed"_s, AlertRecord::OpenURL{QUrl(u"https://example.com"_s)}));
    EXPECT_FALSE(vets.records.first().action);
}

TEST(AlertHistory, UnreadMarkerAndClear)
{
    AlertHistory history;
    history.append(historyAlertAt(kHistoryNow));
    EXPECT_EQ(history.unread(), 1) << "a new history counts everything as unread";

    history.markAllRead(kHistoryNow);
    EXPECT_EQ(history.unread(), 0) << "a record dated exactly at the marker is read";
    history.markAllRead(kHistoryNow.addSecs(-60));
    EXPECT_EQ(history.lastSeen, kHistoryNow) << "the marker never moves back";
    history.append(historyAlertAt(kHistoryNow.addSecs(-1)));
    EXPECT_EQ(history.unread(), 0);
    history.append(historyAlertAt(kHistoryNow.addSecs(1)));
    EXPECT_EQ(history.unread(), 1);

    history.clear(kHistoryNow.addSecs(5));
    EXPECT_TRUE(history.records.isEmpty());
    EXPECT_EQ(history.lastSeen, kHistoryNow.addSecs(5));
    history.append(historyAlertAt(kHistoryNow.addSecs(6)));
    EXPECT_EQ(history.unread(), 1);
}

TEST(AlertHistory, RemoveKeepsTheOrderOfTheRest)
{
    AlertHistory history;
    QList<AlertRecord> added;
    for (int i = 0; i < 4; ++i) {
        added.append(historyAlertAt(kHistoryNow.addSecs(i)));
        history.append(added.last());
    }
    const AlertHistory full = history;
    history.remove(QUuid::createUuid());
    history.remove(QSet<QUuid>{});
    EXPECT_EQ(history, full);

    history.remove(added[1].id);
    history.remove(QSet<QUuid>{added[0].id, added[3].id});
    ASSERT_EQ(history.records.size(), 1);
    EXPECT_EQ(history.records.first().id, added[2].id);
}

TEST(AlertHistory, EncodeThenLoadGivesTheSameHistory)
{
    AlertHistory history;
    history.append(historyAlertAt(kHistoryNow.addMSecs(125), u"calendar.reminder"_s, AlertRecord::CompleteReminder{u"r"_s}));
    history.append(historyAlertAt(kHistoryNow.addDays(-3), u"docker.crashed"_s, AlertRecord::Reveal{{u"/a"_s}}));
    history.markAllRead(kHistoryNow.addSecs(-30));

    const QByteArray bytes = history.encode();
    EXPECT_FALSE(bytes.contains('\n')) << "compact";
    const auto [loaded, corrupt] = AlertHistory::load(bytes);
    EXPECT_FALSE(corrupt);
    EXPECT_EQ(loaded, history);

    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(object.keys(), (QStringList{u"lastSeen"_s, u"records"_s}));
    EXPECT_DOUBLE_EQ(object.value(u"lastSeen").toDouble(), ReferenceDate::secondsSinceEpoch(kHistoryNow.addSecs(-30)));
}

TEST(AlertHistory, LoadSkipsBadElementsAndFlagsDamagedFiles)
{
    const QJsonObject good1 = historyAlertAt(kHistoryNow).toJson();
    const QJsonObject good2 = historyAlertAt(kHistoryNow.addSecs(-5)).toJson();
    QJsonObject noTitle = historyAlertAt(kHistoryNow).toJson();
    noTitle.remove(u"title"_s);
    const auto [mixed, mixedCorrupt] = AlertHistory::load(historyFileOf({QJsonValue::Null, noTitle, good1, 7, good2}));
    EXPECT_FALSE(mixedCorrupt);
    ASSERT_EQ(mixed.records.size(), 2);
    EXPECT_EQ(mixed.records[0].toJson(), good1);
    EXPECT_EQ(mixed.records[1].toJson(), good2);

    QJsonArray many;
    for (int i = 0; i < 150; ++i)
        many.append(historyAlertAt(kHistoryNow.addSecs(-i)).toJson());
    const auto [capped, cappedCorrupt] = AlertHistory::load(historyFileOf(many));
    EXPECT_FALSE(cappedCorrupt);
    ASSERT_EQ(capped.records.size(), 100);
    EXPECT_EQ(capped.records.last().toJson(), many[99].toObject());

    const QJsonObject hidden = historyAlertAt(kHistoryNow, u"pet.suggestion"_s).toJson();
    QJsonObject remoteURL = historyAlertAt(kHistoryNow, u"docker.crashed"_s, AlertRecord::OpenURL{QUrl(u"http://example.com/"_s)}).toJson();
    const auto [vetted, vettedCorrupt] = AlertHistory::load(historyFileOf({hidden, remoteURL}, 1e9));
    EXPECT_FALSE(vettedCorrupt);
    ASSERT_EQ(vetted.records.size(), 1);
    EXPECT_FALSE(vetted.records.first().action);
    EXPECT_EQ(vetted.lastSeen, ReferenceDate::fromSecondsSinceEpoch(1e9)) << "a marker in the future is kept";

    const QList<std::pair<const char *, QByteArray>> damaged{
        {"empty object", "{}"},
        {"no lastSeen", historyFileOf({good1}, std::nullopt)},
        {"records not an array", R"({"records":{},"lastSeen":0})"},
        {"lastSeen text", R"({"records":[],"lastSeen":"yesterday"})"},
        {"array at top", "[]"},
        {"not json", "{\"records\":[,"},
        {"a number", "42"},
    };
    for (const auto &c : damaged) {
        const auto [history, corrupt] = AlertHistory::load(c.second);
        EXPECT_TRUE(corrupt) << c.first;
        EXPECT_EQ(history, AlertHistory{}) << c.first;
    }
    for (const QByteArray &blank : {QByteArray(), QByteArray("\n"), QByteArray(" \t\r\n ")}) {
        const auto [history, corrupt] = AlertHistory::load(blank);
        EXPECT_FALSE(corrupt);
        EXPECT_EQ(history, AlertHistory{});
    }
}
