#include "WembrelCore/agents/ClaudeOAuth.h"
#include "WembrelCore/agents/LimitEventText.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QDateTime oauthNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

using OAuthKind = ClaudeOAuth::KeychainRead::Kind;
using OAuthStatus = ClaudeOAuth::Status::Kind;

QByteArray item(const QString &token, const char *extra = "")
{
    return QStringLiteral(R"({"claudeAiOauth":{"accessToken":"%1"%2},"refreshToken":"r"})")
        .arg(token, QString::fromLatin1(extra))
        .toUtf8();
}

const QByteArray okBody = R"({"five_hour":{"utilization":42,"resets_at":"2026-03-02T12:00:00.987Z"},"seven_day":{"utilization":0}})";

// A transport that answers as told and remembers what it was asked.
struct FakeOAuthTransport {
    std::optional<ClaudeOAuth::Reply> reply;
    int calls = 0;
    HttpRequest last;
    ClaudeOAuth::Transport fn()
    {
        return [this](const HttpRequest &r) {
            ++calls;
            last = r;
            return reply;
        };
    }
};

} // namespace

TEST(ClaudeOAuth, KeychainToolOutcomes)
{
    struct Case {
        int status;
        const char *out;
        const char *err;
        bool timedOut;
        ClaudeOAuth::KeychainRead expected;
    } cases[] = {
        {44, "", "", false, {OAuthKind::missing, {}}},
        {1, "", "The specified item could not be found in the keychain.", false, {OAuthKind::missing, {}}},
        {1, "", "User interaction is not allowed.", false, {OAuthKind::declined, {}}},
        {0, "x\n", "", true, {OAuthKind::declined, {}}},
        {0, "x\n\n", "", false, {OAuthKind::found, "x\n"}},
        {0, "\n", "", false, {OAuthKind::missing, {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClaudeOAuth::keychainRead(c.status, c.out, c.err, c.timedOut), c.expected) << c.status << c.out;
}

TEST(ClaudeOAuth, CredentialKeepsOnlyTokenAndExpiry)
{
    const auto cred = ClaudeOAuth::credential(item("tok", R"(,"expiresAt":1772445600000)"));
    ASSERT_TRUE(cred);
    EXPECT_EQ(cred->token, "tok");
    EXPECT_EQ(cred->expiresAt->toSecsSinceEpoch(), 1772445600);
    EXPECT_EQ(ClaudeOAuth::credential(item("tok", R"(,"expiresAt":"soon")"))->expiresAt, std::nullopt);
    for (const QByteArray &bad : {item(""), item(QString(4097, 't')), QByteArray("[]"), QByteArray("{}"),
                                  QByteArray(R"({"claudeAiOauth":{"accessToken":5}})"), QByteArray(65537, ' ')})
        EXPECT_FALSE(ClaudeOAuth::credential(bad)) << bad.left(40).constData();
    EXPECT_TRUE(ClaudeOAuth::credential(item(QString(4096, 't'))));

    const HttpRequest r = ClaudeOAuth::request(*cred);
    EXPECT_EQ(r.url.toString(), "https://" + ClaudeOAuth::host() + "/api/oauth/usage");
    EXPECT_EQ(r.timeout, 15);
    EXPECT_TRUE(r.headers.contains(qMakePair(QByteArray("Authorization"), QByteArray("Bearer tok"))));
    EXPECT_TRUE(r.headers.contains(qMakePair(QByteArray("anthropic-beta"), QByteArray("oauth-2025-04-20"))));
}

TEST(ClaudeOAuth, FetchOutcomes)
{
    const QUrl good = ClaudeOAuth::usageURL();
    const auto found = [](QByteArray bytes) {
        return [bytes] { return ClaudeOAuth::KeychainRead{OAuthKind::found, bytes}; };
    };
    struct Case {
        const char *name;
        ClaudeOAuth::Reader read;
        std::optional<ClaudeOAuth::Reply> reply;
        OAuthStatus kind;
        int code;
        bool sent;
    } cases[] = {
        {"no item", [] { return ClaudeOAuth::KeychainRead{OAuthKind::missing, {}}; }, {}, OAuthStatus::noCredential, 0, false},
        {"declined", [] { return ClaudeOAuth::KeychainRead{OAuthKind::declined, {}}; }, {}, OAuthStatus::declined, 0, false},
        {"long token", found(item(QString(4097, 't'))), {}, OAuthStatus::noCredential, 0, false},
        {"expired now", found(item("t", R"(,"expiresAt":1772445600000)")), {}, OAuthStatus::expired, 0, false},
        {"transport failed", found(item("t")), std::nullopt, OAuthStatus::unavailable, 0, true},
        {"ok", found(item("t")), ClaudeOAuth::Reply{okBody, 200, good}, OAuthStatus::ok, 0, true},
        {"empty object", found(item("t")), ClaudeOAuth::Reply{"{}", 200, good}, OAuthStatus::unavailable, 200, true},
        {"rejected", found(item("t", R"(,"expiresAt":9999999999999)")), ClaudeOAuth::Reply{"", 401, good}, OAuthStatus::expired, 0, true},
        {"redirect", found(item("t")), ClaudeOAuth::Reply{"", 302, good}, OAuthStatus::unavailable, 302, true},
        {"other host", found(item("t")), ClaudeOAuth::Reply{okBody, 200, QUrl("https://example.org/x")}, OAuthStatus::unavailable, 0, true},
        {"plain http", found(item("t")),
         ClaudeOAuth::Reply{okBody, 200, QUrl("http://" + ClaudeOAuth::host() + "/api/oauth/usage")}, OAuthStatus::unavailable, 0, true},
        {"no final url", found(item("t")), ClaudeOAuth::Reply{okBody, 200, std::nullopt}, OAuthStatus::unavailable, 0, true},
    };
    for (const Case &c : cases) {
        FakeOAuthTransport transport{c.reply, 0, {}};
        const ClaudeOAuth::Status status = ClaudeOAuth::fetch(c.read, oauthNow, transport.fn());
        EXPECT_EQ(status.kind, c.kind) << c.name;
        EXPECT_EQ(status.code, c.code) << c.name;
        EXPECT_EQ(transport.calls > 0, c.sent) << c.name;
        if (c.kind == OAuthStatus::ok) {
            EXPECT_EQ(status.usage->windows.size(), 2) << c.name;
        }
    }
}

TEST(ClaudeOAuth, ParseWindows)
{
    const auto usage = ClaudeOAuth::parse(okBody, oauthNow);
    ASSERT_TRUE(usage);
    ASSERT_EQ(usage->windows.size(), 2);
    EXPECT_EQ(usage->windows[0].id, "h5");
    EXPECT_EQ(usage->windows[0].resetsAt, QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC)); // fraction dropped
    EXPECT_EQ(usage->windows[0].source, ClaudeOAuth::sourceLabel);
    EXPECT_EQ(usage->windows[1].resetsAt, std::nullopt);
    EXPECT_EQ(usage->observedAt, oauthNow);
    EXPECT_EQ(usage->account, std::nullopt);

    struct Case {
        const char *utilization;
        bool kept;
    } cases[] = {{"true", false}, {"null", false}, {"100.5", false}, {"-1", false},
                 {"0", true},     {"100", true},   {"-0", true}};
    for (const Case &c : cases) {
        const QByteArray body = QByteArray(R"({"seven_day":{"utilization":)") + c.utilization + R"(,"resets_at":12}})";
        const auto parsed = ClaudeOAuth::parse(body, oauthNow);
        EXPECT_EQ(bool(parsed), c.kept) << c.utilization;
        if (parsed) {
            EXPECT_EQ(parsed->windows[0].resetsAt, std::nullopt);
        }
    }
    EXPECT_FALSE(ClaudeOAuth::parse(QByteArray(262145, ' '), oauthNow));
}

TEST(ClaudeOAuth, PollRuleAndNewer)
{
    const auto ago = [](int s) { return std::optional<QDateTime>(oauthNow.addSecs(-s)); };
    EXPECT_FALSE(ClaudeOAuth::shouldPoll(oauthNow, ago(599), std::nullopt));
    EXPECT_TRUE(ClaudeOAuth::shouldPoll(oauthNow, ago(600), std::nullopt));
    EXPECT_TRUE(ClaudeOAuth::shouldPoll(oauthNow, std::nullopt, ago(300)));
    EXPECT_FALSE(ClaudeOAuth::shouldPoll(oauthNow, std::nullopt, ago(299)));

    ProviderUsage current{AIProviderID::claudeCode, {}, std::nullopt, oauthNow, {}};
    ProviderUsage candidate = current;
    candidate.contextPercent = 1;
    EXPECT_EQ(ClaudeOAuth::newer(current, candidate), current);
    candidate.observedAt = oauthNow.addSecs(1);
    EXPECT_EQ(ClaudeOAuth::newer(current, candidate), candidate);
    EXPECT_EQ(ClaudeOAuth::newer(std::nullopt, current), current);
}

TEST(ClaudeOAuth, StatusTextsOfTheSettingsPage)
{
    using LimitEventText::PollStatus;
    const auto text = [](std::optional<ClaudeOAuth::Status> s) {
        return LimitEventText::pollStatus(s, QTimeZone::utc(), true);
    };
    const auto status = [](OAuthStatus kind, int code = 0) {
        ClaudeOAuth::Status s;
        s.kind = kind;
        s.code = code;
        return s;
    };
    EXPECT_EQ(text(std::nullopt), (PollStatus{"Waiting for the first check", false}));
    EXPECT_EQ(text(status(OAuthStatus::unavailable)), (PollStatus{"Anthropic couldn't be reached", false}));
    EXPECT_EQ(text(status(OAuthStatus::unavailable, 401)),
              (PollStatus{QString::fromUtf8("Anthropic answered HTTP 401 \u2014 the unofficial endpoint may have changed"),
                          false}));
    EXPECT_EQ(text(status(OAuthStatus::noCredential)).text, "Claude Code isn't signed in on this computer");
    EXPECT_TRUE(text(status(OAuthStatus::declined)).text.startsWith("Keychain access was declined"));
    EXPECT_TRUE(text(status(OAuthStatus::expired)).text.startsWith("Sign-in expired"));
    ClaudeOAuth::Status ok = status(OAuthStatus::ok);
    ok.usage = ClaudeOAuth::parse(okBody, oauthNow);
    EXPECT_EQ(text(ok), (PollStatus{QString::fromUtf8("via Anthropic account (unofficial) \u00B7 updated 10:00"), true}));
}
