#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/ClaudeStatusline.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime recordNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
const qint64 T = recordNow.toSecsSinceEpoch();

QByteArray fmt(const char *pattern, qint64 a = 0, qint64 b = 0)
{
    return QString::asprintf(pattern, a, b).toUtf8();
}

QJsonObject obj(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A status record with the given windows ("h5"/"d7": percent and reset seconds after now).
QByteArray record(std::optional<qint64> h5Reset, std::optional<qint64> d7Reset = std::nullopt, qint64 ts = T)
{
    QJsonObject o{{"v", 1}, {"ts", ts}};
    if (h5Reset)
        o.insert("h5", QJsonObject{{"p", 10}, {"t", ts}, {"r", T + *h5Reset}});
    if (d7Reset)
        o.insert("d7", QJsonObject{{"p", 20}, {"t", ts}, {"r", T + *d7Reset}});
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(ClaudeStatusline, NormalizeKeepsOnlyValidNumbers)
{
    const auto full = ClaudeStatusline::normalize(
        fmt(R"({"model":{"id":"x"},"rate_limits":{"five_hour":{"used_percentage":42,"resets_at":%lld.7},)"
            R"("seven_day":{"used_percentage":10.5}},"context_window":{"used_percentage":12.25}})",
            T + 3600),
        recordNow.addMSecs(900));
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, QString::asprintf(R"({"ctx":12.25,"d7":{"p":10.5,"t":%lld},"h5":{"p":42,"r":%lld,"t":%lld},)"
                                       R"("ts":%lld,"v":1})",
                                       T, T + 3600, T, T)
                         .toUtf8());
    const QJsonObject o = obj(*full);
    EXPECT_EQ(o.value("h5").toObject().value("r").toInteger(), T + 3600);
    EXPECT_EQ(o.value("ts").toInteger(), T);

    struct Case {
        const char *used;
        bool kept;
    } cases[] = {{"100", true}, {"100.5", false}, {"-1", false}, {"true", false}, {"\"42\"", false}, {"null", false}};
    for (const Case &c : cases) {
        const QByteArray input = QByteArray(R"({"rate_limits":{"five_hour":{"used_percentage":)") + c.used + "}}}";
        EXPECT_EQ(obj(*ClaudeStatusline::normalize(input, recordNow)).contains("h5"), c.kept) << c.used;
    }
    for (const char *resets : {"1.7e12", "\"2026-03-02T10:00:00Z\""}) {
        const QByteArray input =
            QByteArray(R"({"rate_limits":{"five_hour":{"used_percentage":5,"resets_at":)") + resets + "}}}";
        const QJsonObject h5 = obj(*ClaudeStatusline::normalize(input, recordNow)).value("h5").toObject();
        EXPECT_TRUE(h5.contains("p") && !h5.contains("r")) << resets;
    }
    const auto bare = ClaudeStatusline::normalize("{}", recordNow);
    EXPECT_EQ(*bare, fmt(R"({"ts":%lld,"v":1})", T));
    EXPECT_TRUE(ClaudeStatusline::parse(*bare)->windows.isEmpty());
    QByteArray big = "{\"x\":\"" + QByteArray(ClaudeStatusline::maxStdin, 'a') + "\"}";
    big.truncate(ClaudeStatusline::maxStdin + 1);
    big[big.size() - 2] = '"';
    big[big.size() - 1] = '}';
    EXPECT_EQ(ClaudeStatusline::normalize(big, recordNow), std::nullopt);
    for (const char *bad : {"", "[]", "not json"})
        EXPECT_EQ(ClaudeStatusline::normalize(bad, recordNow), std::nullopt);
}

TEST(ClaudeStatusline, ParseAndCompactLine)
{
    const auto r = ClaudeStatusline::parse(
        fmt(R"({"v":1,"ts":%lld,"h5":{"p":42.5,"t":%lld,"r":1800000000},"d7":{"p":0.4,"t":1700000000},"ctx":99.5})",
            T, T + 50));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->windows.size(), 2);
    EXPECT_EQ(r->windows[0].observedAt, recordNow); // "t" after "ts" counts as "ts"
    EXPECT_EQ(r->windows[1].observedAt.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(r->windows[0].resetsAt->toSecsSinceEpoch(), 1800000000);
    EXPECT_EQ(r->windows[0].source, "Claude Code statusline");
    EXPECT_EQ(r->windows[1].windowMinutes, 10080);
    EXPECT_EQ(ClaudeStatusline::compactLine(*r), QString::fromUtf8("5h 43% \u00B7 7d 0% \u00B7 ctx 100%"));
    EXPECT_EQ(ClaudeStatusline::compactLine(ProviderUsage{AIProviderID::claudeCode, {}, 7.2, recordNow, {}}), "ctx 7%");

    for (const QByteArray &bad : {fmt(R"({"v":2,"ts":%lld})", T), QByteArray(R"({"v":1})"),
                                  fmt(R"({"v":1,"ts":%lld})", T * 1000),
                                  fmt(R"({"v":1,"ts":%lld,"pad":")", T) + QByteArray(4096, 'a') + "\"}"})
        EXPECT_EQ(ClaudeStatusline::parse(bad), std::nullopt) << bad.left(40).constData();
}

TEST(ClaudeStatusline, CarryOverAndUnchanged)
{
    const QByteArray fresh = fmt(R"({"h5":{"p":5,"t":%lld},"ts":%lld,"v":1})", T, T);
    const QByteArray previous =
        QString::asprintf(R"({"d7":{"p":30,"r":%lld},"h5":{"p":99,"r":%lld,"t":1},"ts":%lld,"v":1})", T + 100, T + 100,
                          T - 10)
            .toUtf8();
    const QJsonObject carried = obj(ClaudeStatusline::carryOver(fresh, previous, recordNow));
    EXPECT_EQ(carried.value("h5").toObject().value("p").toInt(), 5); // its own h5 wins
    EXPECT_EQ(carried.value("d7").toObject().value("t").toInteger(), T - 10); // no "t": the record's "ts"
    const QByteArray passed = fmt(R"({"d7":{"p":30,"r":%lld,"t":%lld},"ts":%lld,"v":1})", T, T);
    EXPECT_EQ(ClaudeStatusline::carryOver(fresh, passed, recordNow), fresh);
    EXPECT_EQ(ClaudeStatusline::carryOver(fresh, previous + QByteArray(5000, ' '), recordNow), fresh);

    const QByteArray a = fmt(R"({"h5":{"p":42,"r":%lld,"t":%lld},"ts":%lld,"v":1})", T + 900, T);
    const QByteArray b = fmt(R"({"h5":{"p":42.0,"r":%lld,"t":1},"ts":%lld,"v":1})", T + 900, T - 59);
    EXPECT_TRUE(ClaudeStatusline::isUnchanged(a, b, recordNow));
    EXPECT_FALSE(ClaudeStatusline::isUnchanged(a, b, recordNow.addSecs(1))); // 60 s after its "ts"
    EXPECT_FALSE(ClaudeStatusline::isUnchanged(a, fmt(R"({"ts":%lld,"v":1,"h5":{"p":42,"r":%lld}})", T + 5, T + 900),
                                               recordNow)); // "ts" in the future
    EXPECT_FALSE(ClaudeStatusline::isUnchanged(a, fmt(R"({"ts":%lld,"v":1,"h5":{"p":43,"r":%lld}})", T, T + 900),
                                               recordNow));
    EXPECT_FALSE(ClaudeStatusline::isUnchanged(a, std::nullopt, recordNow));
}

TEST(ClaudeAccounts, KeysIdentityAndLabels)
{
    EXPECT_EQ(ClaudeAccounts::key(ClaudeAccounts::fileName("a1")), QString("a1"));
    for (const char *bad : {"claude.json", "claude..json", "claude.abcdefghijklmnopq.json", "claude.a-b.json", "x.json"})
        EXPECT_EQ(ClaudeAccounts::key(bad), std::nullopt) << bad;
    EXPECT_EQ(ClaudeAccounts::key("claude.abcdefghijklmnop.json"), QString("abcdefghijklmnop"));

    EXPECT_EQ(ClaudeAccounts::configPath({{"CLAUDE_CONFIG_DIR", "~/work/"}}, "/h"), "/h/work/.claude.json");
    EXPECT_EQ(ClaudeAccounts::configPath({{"CLAUDE_CONFIG_DIR", ""}}, "/h"), "/h/.claude.json");

    using I = ClaudeAccounts::Identity;
    EXPECT_EQ(ClaudeAccounts::identity(R"({"oauthAccount":{"displayName":"Ann"}})"), std::nullopt);
    EXPECT_EQ(ClaudeAccounts::identity(R"({"oauthAccount":{"emailAddress":" Ann@X.io\t"}})"),
              (I{ClaudeAccounts::shortHash("ann@x.io"), "Ann@X.io"}));
    EXPECT_EQ(ClaudeAccounts::identity(R"({"oauthAccount":{"accountUuid":"u-1","displayName":"Ann","emailAddress":"  "}})"),
              (I{ClaudeAccounts::shortHash("u-1"), "Ann"}));
    EXPECT_EQ(ClaudeAccounts::identity(std::nullopt), std::nullopt);
    EXPECT_EQ(ClaudeAccounts::shortHash("abc"), "ba7816bf8f"); // SHA-256 of "abc"

    const QByteArray labelled = ClaudeAccounts::stamp(R"({"v":1,"ts":5})", QString(100, 'm'));
    EXPECT_EQ(ClaudeAccounts::storedLabel(labelled), QString(80, 'm'));
    EXPECT_EQ(ClaudeAccounts::stamp(R"({"v":1,"l":"x","ts":5})", std::nullopt), QByteArray(R"({"ts":5,"v":1})"));
    EXPECT_EQ(ClaudeAccounts::stamp("broken", QString("x")), QByteArray("broken"));
}

TEST(ClaudeAccounts, RelationAndResolve)
{
    using R = ClaudeAccounts::Relation;
    const auto map = [](const QByteArray &r) { return ClaudeAccounts::resetMap(r, recordNow); };
    EXPECT_EQ(ClaudeAccounts::relation(map(record(3600)), map(record(3630))), R::same);
    EXPECT_EQ(ClaudeAccounts::relation(map(record(3600)), map(record(3661))), R::conflict);
    EXPECT_EQ(ClaudeAccounts::relation(map(record(3600)), map(record(std::nullopt, 90000))), R::unknown);
    EXPECT_EQ(ClaudeAccounts::relation(map(record(-5)), map(record(-5))), R::unknown); // resets that passed

    using Tg = ClaudeAccounts::Target;
    const ClaudeAccounts::Identity login{"aaaaaaaaaa", "me@x.io"};
    EXPECT_EQ(ClaudeAccounts::resolve(record(3600), std::nullopt, {}, recordNow), Tg{});
    EXPECT_EQ(ClaudeAccounts::resolve(record(3600), login, {}, recordNow), (Tg{"aaaaaaaaaa", "me@x.io", {}}));
    // A provisional account with the same windows is taken over by the login.
    EXPECT_EQ(ClaudeAccounts::resolve(record(3600), login, {{"x123456789", record(3610)}}, recordNow),
              (Tg{"aaaaaaaaaa", "me@x.io", QString("x123456789")}));
    // Another stored account whose windows match keeps the record, with its label.
    const QByteArray other = ClaudeAccounts::stamp(record(3610), QString("other@x.io"));
    EXPECT_EQ(ClaudeAccounts::resolve(record(3600), login, {{"bbbbbbbbbb", other}, {"aaaaaaaaaa", record(9000)}},
                                      recordNow),
              (Tg{"bbbbbbbbbb", "other@x.io", {}}));
    // Windows that conflict with the login's own file: a provisional key from the 7-day reset.
    const Tg provisional = ClaudeAccounts::resolve(record(3600, 90000), login, {{"aaaaaaaaaa", record(9000)}}, recordNow);
    EXPECT_EQ(provisional.key,
              QString("x") + ClaudeAccounts::shortHash(QString::number(T + 90000) + ".0").left(9));
    EXPECT_EQ(provisional.label, std::nullopt);
}

TEST(ClaudeAccounts, UsagesAndMerge)
{
    const QByteArray legacy = record(3600);
    const QByteArray old = record(3600, std::nullopt, T - 691200);
    auto readings = ClaudeAccounts::usages({{"claude.json", legacy}, {"claude.ab.json", old}}, recordNow);
    ASSERT_EQ(readings.size(), 1);
    EXPECT_EQ(readings[0].account, std::nullopt);
    readings = ClaudeAccounts::usages({{"claude.json", legacy},
                                       {"claude.zz.json", ClaudeAccounts::stamp(record(3600, std::nullopt, T - 10), QString("z@x"))},
                                       {"claude.ab.json", record(7200)},
                                       {"notes.json", legacy}},
                                      recordNow);
    ASSERT_EQ(readings.size(), 2);
    EXPECT_EQ(readings[0].account, (ClaudeAccount{"ab", std::nullopt}));
    EXPECT_EQ(readings[1].account, (ClaudeAccount{"zz", QString("z@x")}));

    ProviderUsage poll = *ClaudeStatusline::parse(record(3600, std::nullopt, T + 30));
    // Two readings that both relate "unknown": appended as the oauth account.
    const auto a = *ClaudeStatusline::parse(record(std::nullopt, 90000));
    const auto merged = ClaudeAccounts::merge(poll, {a, a}, recordNow);
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[2].account, (ClaudeAccount{"oauth", std::nullopt}));
    // One reading that relates "unknown": replaced when older, keeping its account.
    ProviderUsage single = a;
    single.account = ClaudeAccount{"ab", QString("l")};
    auto one = ClaudeAccounts::merge(poll, {single}, recordNow);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].windows, poll.windows);
    EXPECT_EQ(one[0].account, single.account);
    poll.observedAt = recordNow.addSecs(-100);
    EXPECT_EQ(ClaudeAccounts::merge(poll, {single}, recordNow), QList<ProviderUsage>{single});
    EXPECT_EQ(ClaudeAccounts::merge(poll, {}, recordNow), QList<ProviderUsage>{poll});
}
