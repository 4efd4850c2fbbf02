// The status-line tool's Qt-free reader and writer against the app's own:
// same verdicts on JSON, same records, files and lines, byte for byte.
#include "LeanJson.h"
#include "LeanStatus.h"

#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/ClaudeStatusline.h"
#include "WembrelCore/agents/StatuslineHelper.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace quendle {

namespace {

const LeanStatus::Millis leanNowMs = 1772445600250; // 2026-03-02 10:00:00.250 UTC

QDateTime leanQtTime(LeanStatus::Millis ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

std::string leanStd(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// Every file of a status folder with its bytes.
QMap<QString, QByteArray> leanFolder(const QString &folder)
{
    QMap<QString, QByteArray> out;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QFile file(folder + '/' + name);
        if (file.open(QIODevice::ReadOnly))
            out.insert(name, file.readAll());
    }
    return out;
}

void leanWriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(StatuslineLeanTest, TakesAndRefusesWhatTheAppsReaderDoes)
{
    const char *const documents[] = { R"({"a":1})", "\xEF\xBB\xBF{\"a\":1}", " \t\r\n{} \n", "{}\f", "\f{}",
        "{\"a\":1}x", "{\"a\":1,}", "{,}", R"({"a":[1,]})", R"({"a":tru})", R"({"a":NaN})", "[1]", "42", "", "   ",
        // Numbers: the reader is lenient about a bare point, strict about range.
        R"({"a":-})", R"({"a":01})", R"({"a":1.})", R"({"a":.5})", R"({"a":-.5})", R"({"a":.})", R"({"a":1e})",
        R"({"a":+1})", R"({"a":1.e5})", R"({"a":-0})", R"({"a":1e999})", R"({"a":1e-999})", R"({"a":1e-320})",
        R"({"a":0e-400})", R"({"a":1.8e308})", R"({"a":-00})", R"({"a":1.5.5})", R"({"a":.e5})",
        // Texts: raw control characters pass, UTF-8 must be well formed, unknown escapes stand for themselves.
        "{\"a\":\"\x01\"}", R"({"a":"\x"})", R"({"a":"\u12"})", R"({"a":"\uD800"})", "{\"a\":\"\xC0\x80\"}",
        "{\"a\":\"\xED\xA0\x80\"}", "{\"a\":\"\xF4\x90\x80\x80\"}", "{\"a\":\"\xFF\"}", "{\"a\":\"\\\xC3\xA9\"}",
        R"({"a":"\)", "{\"a\":\"\xF0\x9F\x98\x80\"}", "{\"a\":\"\\\xBF\"}" };
    for (const char *document : documents) {
        const QByteArray bytes(document);
        EXPECT_EQ(LeanJson::parseObject(document, {}).has_value(), jsonObjectOf(bytes).has_value()) << document;
    }
    const auto depth
        = [](int n) { return "{\"a\":" + std::string(std::size_t(n), '[') + std::string(std::size_t(n), ']') + "}"; };
    for (int n : { 1023, 1024 }) {
        const std::string document = depth(n);
        EXPECT_EQ(LeanJson::parseObject(document, {}).has_value(),
            jsonObjectOf(QByteArray::fromStdString(document)).has_value())
            << n;
    }
    // A repeated name means its last value.
    const auto o = LeanJson::parseObject(R"({"a":1,"b":{"x":1},"a":"two"})", { "a" });
    ASSERT_TRUE(o && o->member("a"));
    EXPECT_EQ(o->member("a")->text, "two");
    // Escapes decode as the app's reader does: a stray escaped byte reads as Latin-1, a pair as one character.
    const char *escaped = "{\"a\":\"\\\xE9t\\u00e9\\n\\q\\ud83d\\ude00\\/\"}";
    const auto decoded = LeanJson::parseObject(escaped, {"a"});
    ASSERT_TRUE(decoded && decoded->member("a"));
    EXPECT_EQ(decoded->member("a")->text,
              jsonObjectOf(escaped)->value("a").toString().toStdString());
}

TEST(StatuslineLeanTest, MakesTheSameRecordAsTheApp)
{
    const char *const inputs[] = {
        R"({"rate_limits":{"five_hour":{"used_percentage":42.4,"resets_at":1772449200},"seven_day":{"used_percentage":9.6,"resets_at":1773000000.9}},"context_window":{"used_percentage":37.4}})",
        R"({"rate_limits":{"five_hour":{"used_percentage":0.00001},"seven_day":{"used_percentage":100,"resets_at":"soon"}}})",
        R"({"rate_limits":{"five_hour":{"used_percentage":0.0001},"seven_day":{"used_percentage":1e-300}},"context_window":{"used_percentage":-0.0}})",
        R"({"rate_limits":{"five_hour":{"used_percentage":100.0001}},"context_window":{"used_percentage":12}})",
        R"({"rate_limits":{"five_hour":{"used_percentage":5},"five_hour":{"used_percentage":6}},"rate_limits":[]})",
        R"({"rate_limits":{"seven_day":{"used_percentage":33.333333333333336,"resets_at":999999999}}})",
        R"({"rate_limits":"none","context_window":{"used_percentage":0.5}})",
        "\xEF\xBB\xBF{\"rate_limits\":{\"five_hour\":{\"used_percentage\":.5}}}",
        R"({"model":{"display_name":"L\u00e9 \ud800"}})",
        R"({"rate_limits":{"five_hour":{"used_percentage":50}})",
    };
    const QDateTime now = leanQtTime(leanNowMs);
    for (const char *input : inputs) {
        const auto expected = ClaudeStatusline::normalize(QByteArray(input), now);
        const auto record = LeanStatus::normalize(input, leanNowMs);
        ASSERT_EQ(record.has_value(), expected.has_value()) << input;
        if (!record)
            continue;
        EXPECT_EQ(*record, leanStd(*expected)) << input;
        const auto line = LeanStatus::compactLine(*record);
        ASSERT_TRUE(line);
        EXPECT_EQ(*line, ClaudeStatusline::compactLine(*ClaudeStatusline::parse(*expected)).toStdString()) << input;
    }
}

TEST(StatuslineLeanTest, PrintsNumbersAsTheAppDoes)
{
    QRandomGenerator random(20261218);
    std::vector<double> values = { 0.001, 0.0001, 0.000123, 1e-05, 1e15, 1e16, 1.5e15, 123456789012.0,
        9007199254740993.0, -0.0001, 5e-324, 1.7976931348623157e308, 99.99999999999999, 42.4, 0.1, 1e100, 1e-100 };
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns cover every magnitude; short decimals cover the usual ones.
        const quint64 bits = random.generate64();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
        values.push_back(double(random.bounded(100000)) / std::pow(10.0, random.bounded(12)));
    }
    for (double value : values) {
        ASSERT_EQ(
            LeanJson::shortestText(value), QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString())
            << value;
    }
}

TEST(StatuslineLeanTest, HashesAndReadsTheLoginAsTheApp)
{
    EXPECT_EQ(LeanStatus::sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(LeanStatus::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string long64(200, 'q'); // more than one block, and a length across the padding edge
    EXPECT_EQ(LeanStatus::shortHash(long64), ClaudeAccounts::shortHash(QString::fromStdString(long64)).toStdString());

    const char *const configs[] = {
        R"({"oauthAccount":{"accountUuid":" u-1\t","emailAddress":"Me@X.io","displayName":"Me"}})",
        R"({"oauthAccount":{"emailAddress":"  Me@X.IO ","displayName":"Me"}})",
        R"({"oauthAccount":{"emailAddress":" ","accountUuid":"u-2","displayName":"Zo\u00eb"}})",
        R"({"oauthAccount":{"displayName":"Me"}})",
        R"({"oauthAccount":"me"})",
        R"({"projects":{"/a":{"history":[1,2,3]}},"oauthAccount":{"accountUuid":"u-3"}})",
    };
    for (const char *config : configs) {
        LeanStatus::Outcome outcome;
        const auto lean = LeanStatus::identity(std::string(config), outcome);
        const auto expected = ClaudeAccounts::identity(QByteArray(config));
        EXPECT_FALSE(outcome.needsFull) << config;
        ASSERT_EQ(lean.has_value(), expected.has_value()) << config;
        if (!lean)
            continue;
        EXPECT_EQ(lean->key, expected->key.toStdString()) << config;
        EXPECT_EQ(lean->label.value_or("<none>"), expected->label.value_or("<none>").toStdString()) << config;
    }
}

TEST(StatuslineLeanTest, LeavesWhatNeedsUnicodeTablesToTheFullTool)
{
    struct Case {
        const char *what;
        std::function<void(LeanStatus::Outcome &)> step;
        bool needsFull;
    };
    const std::string longName = "\xC3\xA9" + std::string(80, 'a');
    const std::string shortName = "Zo\xC3\xAB";
    const Case cases[] = {
        { "e-mail beyond ASCII, no account id",
            [](auto &o) { LeanStatus::identity(std::string(R"({"oauthAccount":{"emailAddress":"\u00c9@x.io"}})"), o); },
            true },
        { "e-mail beyond ASCII with an account id",
            [](auto &o) {
                LeanStatus::identity(
                    std::string(R"({"oauthAccount":{"emailAddress":"\u00c9@x.io","accountUuid":"u"}})"), o);
            },
            false },
        { "label over 80 characters beyond ASCII",
            [&](auto &o) { LeanStatus::stamp(*LeanStatus::normalize("{}", leanNowMs), longName, o); }, true },
        { "short label beyond ASCII",
            [&](auto &o) { LeanStatus::stamp(*LeanStatus::normalize("{}", leanNowMs), shortName, o); }, false },
        { "account name beyond ASCII", [](auto &o) { LeanStatus::key("claude.\xC3\xA9t\xC3\xA9.json", o); }, true },
        { "account name not UTF-8", [](auto &o) { LeanStatus::key("claude.\xFF.json", o); }, false },
        { "account name with a dot", [](auto &o) { LeanStatus::key("claude.a.b.json", o); }, false },
    };
    for (const Case &c : cases) {
        LeanStatus::Outcome outcome;
        c.step(outcome);
        EXPECT_EQ(outcome.needsFull, c.needsFull) << c.what;
    }
    LeanStatus::Outcome outcome;
    EXPECT_EQ(LeanStatus::key("claude.Ab3.json", outcome), std::optional<std::string>("Ab3"));
    EXPECT_EQ(LeanStatus::key("claude.json", outcome), std::nullopt);
    EXPECT_EQ(LeanStatus::key("claude.abcdefghijklmnopq.json", outcome), std::nullopt); // 17
    const std::string stamped = LeanStatus::stamp(*LeanStatus::normalize("{}", leanNowMs), shortName, outcome);
    EXPECT_EQ(stamped,
        ClaudeAccounts::stamp(
            *ClaudeStatusline::normalize("{}", leanQtTime(leanNowMs)), QString::fromStdString(shortName))
            .toStdString());
}

// The same runs through the app's status-line code and the lean one, each in
// its own home: the status folders and printed lines must match byte for byte.
class StatuslineLeanHomes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appHome.isValid() && leanHome.isValid());
        m_hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_savedXdg = qgetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
    void TearDown() override
    {
        if (m_hadXdg)
            qputenv("XDG_DATA_HOME", m_savedXdg);
    }

    void login(const QByteArray &config)
    {
        leanWriteFile(appHome.path() + "/.claude.json", config);
        leanWriteFile(leanHome.path() + "/.claude.json", config);
    }

    // Places a file in both status folders, as an earlier version might have left it.
    void plant(const QString &name, const QByteArray &bytes)
    {
        leanWriteFile(folder(appHome) + '/' + name, bytes);
        leanWriteFile(folder(leanHome) + '/' + name, bytes);
    }

    static QString folder(const QTemporaryDir &home)
    {
        return QFileInfo(StatuslineHelper::statusFile(home.path())).absolutePath();
    }

    void step(const char *what, const QByteArray &input, LeanStatus::Millis now)
    {
        const StatuslineHelper::Result expected = StatuslineHelper::run(input, {}, appHome.path(), leanQtTime(now), {});
        LeanStatus::Places places;
        places.home = leanHome.path().toStdString();
        const auto line = LeanStatus::run(input.toStdString(), places, now);
        ASSERT_TRUE(line) << what;
        EXPECT_EQ(*line, leanStd(expected.stdoutBytes)) << what;
        EXPECT_FALSE(leanFolder(folder(appHome)).isEmpty()) << what;
        EXPECT_EQ(leanFolder(folder(leanHome)), leanFolder(folder(appHome))) << what;
    }

    static QByteArray input(double h5, std::optional<double> d7, qint64 h5Reset, qint64 d7Reset = 0)
    {
        QByteArray limits = R"({"five_hour":{"used_percentage":)" + QByteArray::number(h5) + R"(,"resets_at":)"
            + QByteArray::number(h5Reset) + "}";
        if (d7)
            limits += R"(,"seven_day":{"used_percentage":)" + QByteArray::number(*d7) + R"(,"resets_at":)"
                + QByteArray::number(d7Reset) + "}";
        return R"({"rate_limits":)" + limits + R"(},"context_window":{"used_percentage":12.5}})";
    }

    QTemporaryDir appHome;
    QTemporaryDir leanHome;

private:
    bool m_hadXdg = false;
    QByteArray m_savedXdg;
};

TEST_F(StatuslineLeanHomes, KeepsCarriesAndFilesRecordsLikeTheApp)
{
    const qint64 t = leanNowMs / 1000;
    step("first record, nobody logged in", input(42.4, 9.6, t + 3600, t + 86400), leanNowMs);
    step("same numbers ten seconds on: not rewritten", input(42.4, 9.6, t + 3600, t + 86400), leanNowMs + 10000);
    step("only the five hours: the week carried over", input(50, std::nullopt, t + 3600), leanNowMs + 70000);
    step("not JSON", "nope", leanNowMs + 80000);

    // A login: the single file moves to the account's own file, with its label.
    login(R"({"oauthAccount":{"accountUuid":"u-1","emailAddress":"me@x.io"}})");
    step("logged in", input(51, 10, t + 3600, t + 86400), leanNowMs + 90000);

    // Another account whose resets disagree gets a provisional file.
    login(R"({"oauthAccount":{"accountUuid":"u-1","emailAddress":"Me@X.io"}})");
    step("other resets", input(5, 1, t + 7200, t + 400000), leanNowMs + 100000);

    // An account file an earlier run left, with a label to keep.
    plant("claude.abc123.json",
        R"({"h5":{"p":7,"r":)" + QByteArray::number(t + 9000)
            + R"(,"t":1772445000},"l":"Zo\u00eb\r\nline","ts":1772445000,"v":1})");
    login(R"({"oauthAccount":{"emailAddress":"new@x.io"}})");
    step("resets matching a stored account", input(8, std::nullopt, t + 9030), leanNowMs + 110000);
    plant("claude.json", R"({"h5":{"p":3,"r":1},"ts":"x","v":1})");
    plant("claude.TooLongAccountName1.json", "{}");
    step("legacy and odd files", input(9, std::nullopt, t + 9030), leanNowMs + 200000);
}

} // namespace quendle
