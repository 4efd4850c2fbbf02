#include "WembrelCore/phone/TelegramConfig.h"
#include "WembrelCore/phone/TelegramSetup.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace quendle::TelegramSetup;

TEST(TelegramConfig, TokenAndChatIdPatterns)
{
    const QString tail30(30, u'a');
    const struct {
        QString token;
        bool valid;
    } tokens[] = {
        {"12345:" + QString(35, u'a'), false},
        {"123456:" + tail30, true},
        {"123456789012:" + QString(64, u'Z'), true},
        {"123456:" + QString(29, u'a'), false},
        {"123456:" + QString(65, u'a'), false},
        {"123456:a-_" + QString(27, u'9'), true},
        {"123456:." + tail30, false},
        {"123456: " + tail30, false},
        {" 123456:" + tail30, false},
        {"123456:" + tail30 + "\n", false},
    };
    for (const auto &c : tokens)
        EXPECT_EQ(TelegramConfig::isValidToken(c.token), c.valid) << c.token.toStdString();

    EXPECT_TRUE(TelegramConfig::isValidChatID("-" + QString(13, u'7')));
    EXPECT_TRUE(TelegramConfig::isValidChatID("42"));
    EXPECT_FALSE(TelegramConfig::isValidChatID(""));
    EXPECT_FALSE(TelegramConfig::isValidChatID("123a"));
    EXPECT_FALSE(TelegramConfig::isValidChatID(QString(21, u'1')));
}

TEST(TelegramSetup, BotUsernameFromGetMe)
{
    EXPECT_EQ(botUsername(R"({"ok":true,"result":{"id":1,"username":"quendle_bot"}})"), "quendle_bot");
    EXPECT_FALSE(botUsername(R"({"ok":false,"result":{"username":"quendle_bot"}})"));
    EXPECT_FALSE(botUsername(R"({"ok":true,"result":{"username":"abcd"}})"));
    EXPECT_FALSE(botUsername(R"({"ok":true,"result":[]})"));
    EXPECT_FALSE(botUsername(R"({"ok":"true","result":{"username":"quendle_bot"}})"));
    EXPECT_FALSE(botUsername("not json"));
}

TEST(TelegramSetup, NonceAndStartLink)
{
    const QString nonce = makeNonce();
    EXPECT_EQ(nonce.size(), 16);
    for (QChar c : nonce)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << nonce.toStdString();
    EXPECT_NE(makeNonce(), nonce);

    EXPECT_EQ(startURL("quendle_bot", "0123456789abcdef")->toString(), "https://t.me/quendle_bot?start=0123456789abcdef");
    EXPECT_FALSE(startURL("quendle_bot", "0123456789abcde"));
    EXPECT_FALSE(startURL("quendle_bot", "0123456789ABCDEF"));
    EXPECT_FALSE(startURL("bad bot", "0123456789abcdef"));
    EXPECT_EQ(botFatherURL().scheme(), "https");
}

TEST(TelegramSetup, StartChatPicksTheLastPrivateMatch)
{
    const QString nonce = "00112233445566ff";
    const QByteArray body = R"({"ok":true,"result":[
        {"update_id":5,"message":{"text":"/start 00112233445566ff","chat":{"type":"group","id":-100}}},
        {"update_id":6,"message":{"text":"/start 00112233445566ff","chat":{"type":"private","id":111}}},
        {"update_id":7,"message":{"text":"/start 00112233445566ff extra","chat":{"type":"private","id":222}}},
        {"update_id":8,"message":{"text":"/start 00112233445566ff","chat":{"type":"private","id":-333}}},
        {"update_id":9,"edited_message":{"text":"/start 00112233445566ff","chat":{"type":"private","id":444}}}
    ]})";
    EXPECT_EQ(startChat(body, nonce), (StartChat{"-333", 9}));
    EXPECT_FALSE(startChat(body, "00112233445566FF"));
    EXPECT_FALSE(startChat(body, "aaaaaaaaaaaaaaaa"));
    EXPECT_FALSE(startChat(R"({"ok":false,"result":[]})", nonce));
}

TEST(TelegramSetup, LastUpdateID)
{
    EXPECT_EQ(lastUpdateID(R"({"ok":true,"result":[{"update_id":5},{"update_id":9},{"update_id":7}]})"), 9);
    EXPECT_FALSE(lastUpdateID(R"({"ok":true,"result":[]})"));
    EXPECT_FALSE(lastUpdateID(R"({"ok":true,"result":[{"update_id":"5"}]})"));
    EXPECT_FALSE(lastUpdateID("<html>"));
}

TEST(TelegramSetup, ClassifiesApiErrors)
{
    const struct {
        QByteArray body;
        std::optional<APIError> expected;
    } cases[] = {
        {R"({"ok":true,"result":[]})", std::nullopt},
        {R"({"ok":false,"error_code":401})", BadToken{}},
        {R"({"ok":false,"error_code":404})", BadToken{}},
        {R"({"ok":false,"error_code":409})", WebhookActive{}},
        {R"({"ok":false,"error_code":429,"parameters":{"retry_after":120}})", Retry{60}},
        {R"({"ok":false,"error_code":429,"parameters":{"retry_after":0}})", Retry{1}},
        {R"({"ok":false,"error_code":429,"parameters":{"retry_after":7}})", Retry{7}},
        {R"({"ok":false,"error_code":500})", Retry{3}},
        {"not json", Retry{3}},
        {"[1,2]", Retry{3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(apiError(c.body), c.expected) << c.body.toStdString();
}

TEST(TelegramConfig, MessageShortensPathsAndLength)
{
    const struct {
        QString body;
        QString expectedBody;
    } cases[] = {
        {"wrote /Users/ada/src/app/main.swift now", "wrote … now"},
        {"see ~/docs/plan.md", "see ~…"},
        {"see ~/plan.md", "see ~/plan.md"},
        {"in /tmp today", "in /tmp today"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TelegramConfig::message("T", c.body, false), "Quendle · T\n" + c.expectedBody) << c.body.toStdString();

    EXPECT_EQ(TelegramConfig::message("T", "/a/b/c", true), "Quendle · T\n/a/b/c");
    EXPECT_EQ(TelegramConfig::message("T", "", false), "Quendle · T");

    const QString cut = TelegramConfig::message(QString(400, u'y'), "", false);
    EXPECT_EQ(cut.size(), 300);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_FALSE(cut.contains(u'\n'));

    // Characters are counted as the user sees them: an emoji with a skin tone is one.
    const QString emoji = QStringLiteral("\U0001F44D\U0001F3FD");
    const QString many = TelegramConfig::message("", emoji.repeated(400), true);
    EXPECT_TRUE(many.endsWith(emoji + QChar(0x2026)));
}
