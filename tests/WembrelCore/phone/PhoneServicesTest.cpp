#include "FakeHttpTransport.h"
#include "FakeReminderStore.h"
#include "FakeSecretStore.h"
#include "WembrelCore/secrets/Keychain.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/phone/PhoneDelivery.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/phone/TelegramSender.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString token = u"123456789:"_s + QString(35, u'A');

struct PhoneServicesTest : ::testing::Test {
    FakeSecretStore secrets;
    Keychain keychain{secrets, true};
    FakeHttpTransport transport;
    HttpClient http{transport};
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeReminderStore store;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

    void pair(const QString &t = token, const QString &chat = u"-1001234567890"_s)
    {
        secrets.items.insert({Keychain::telegramService, Keychain::tokenAccount}, t);
        secrets.items.insert({Keychain::telegramService, Keychain::chatAccount}, chat);
    }
    std::optional<QString> telegram() { return TelegramSender::send(keychain, http, u"CI failed"_s, u"main"_s, false); }
};

} // namespace

TEST_F(PhoneServicesTest, KeychainTouchesNothingOutsideTheReleaseBuild)
{
    Keychain test{secrets, false};
    secrets.items.insert({u"s"_s, u"a"_s}, u"old"_s);
    EXPECT_FALSE(test.read(u"s"_s, u"a"_s));
    EXPECT_FALSE(test.write(u"new"_s, u"s"_s, u"a"_s));
    EXPECT_FALSE(test.remove(u"s"_s, u"a"_s));
    EXPECT_EQ(secrets.calls, 0);

    // A failed replacement keeps the old secret.
    secrets.failWrites = true;
    EXPECT_FALSE(keychain.write(u"new"_s, u"s"_s, u"a"_s));
    EXPECT_EQ(keychain.read(u"s"_s, u"a"_s), u"old"_s);
    secrets.failWrites = false;
    EXPECT_TRUE(keychain.write(u"new"_s, u"s"_s, u"a"_s));
    EXPECT_EQ(keychain.read(u"s"_s, u"a"_s), u"new"_s);
    EXPECT_TRUE(keychain.remove(u"s"_s, u"nothing"_s));
}

TEST_F(PhoneServicesTest, TelegramRequestShape)
{
    pair();
    EXPECT_EQ(telegram(), std::nullopt);
    ASSERT_EQ(transport.requests.size(), 1);
    const HttpRequest &r = transport.requests.first();
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.url.toString(), u"https://api.telegram.org/bot"_s + token + u"/sendMessage"_s);
    EXPECT_EQ(r.timeout, 10);
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.size(), 3);
    EXPECT_TRUE(body.value(u"chat_id"_s).isString());
    EXPECT_EQ(body.value(u"chat_id"_s).toString(), u"-1001234567890"_s);
    EXPECT_EQ(body.value(u"text"_s).toString(), u"Quendle · CI failed\nmain"_s);
    EXPECT_EQ(body.value(u"disable_web_page_preview"_s), QJsonValue(true));
}

TEST_F(PhoneServicesTest, TelegramAnswers)
{
    EXPECT_EQ(telegram(), u"Telegram isn't set up."_s);
    pair(token + u" "_s);
    EXPECT_EQ(telegram(), u"Telegram isn't set up."_s);
    pair(token, u"-"_s + QString(21, u'1'));
    EXPECT_EQ(telegram(), u"Telegram isn't set up."_s);
    EXPECT_TRUE(transport.requests.isEmpty());

    pair(token, u"-"_s + QString(20, u'1'));
    transport.next = {HttpResponse{204, {}}, {}};
    EXPECT_EQ(telegram(), std::nullopt);
    transport.next = {HttpResponse{401, "{\"ok\":false}"}, {}};
    EXPECT_EQ(telegram(), u"Telegram answered HTTP 401."_s);
    transport.next = HttpResult::failure(HttpError::Kind::timeout, 28);
    EXPECT_EQ(telegram(), u"Couldn't reach Telegram (28)."_s);
    for (const HttpRequest &r : transport.requests)
        EXPECT_FALSE(r.url.toString().contains(u' '));
}

TEST_F(PhoneServicesTest, HttpPolicyIsHttpsOnly)
{
    HttpClient strict{transport, {{u"api.telegram.org"_s}, false}};
    EXPECT_TRUE(strict.permits(QUrl(u"https://api.telegram.org/x"_s)));
    EXPECT_FALSE(strict.permits(QUrl(u"http://api.telegram.org/x"_s)));
    EXPECT_FALSE(strict.permits(QUrl(u"https://evil.example/x"_s)));
    EXPECT_FALSE(strict.permits(QUrl(u"https://user:pw@api.telegram.org/x"_s)));
    EXPECT_FALSE(strict.permits(QUrl(u"http://127.0.0.1:8080/x"_s)));
    EXPECT_FALSE(strict.permits(QUrl()));
    HttpClient local{transport, {{}, true}};
    EXPECT_TRUE(local.permits(QUrl(u"http://127.0.0.1:8080/x"_s)));
    EXPECT_FALSE(local.permits(QUrl(u"http://10.0.0.2:8080/x"_s)));

    pair();
    EXPECT_EQ(TelegramSender::send(keychain, strict, u"t"_s, {}, false, u"http://api.telegram.org"_s),
              u"Couldn't reach Telegram (0)."_s);
    EXPECT_TRUE(transport.requests.isEmpty()) << "a refused request never reaches the network";
}

TEST_F(PhoneServicesTest, ReminderChannelListsAndCleanUp)
{
    ReminderChannel channel{&store, defaults, true};
    store.lists = {{u"a"_s, u"Quendle"_s}, {u"b"_s, u"Quendle Alerts"_s}};
    EXPECT_EQ(channel.send(u"Title"_s, u"Body"_s, now, 24), std::nullopt);
    const QString list = defaults.value(ReminderChannel::listKey).toString();
    EXPECT_EQ(store.lists.value(list), u"Quendle Alerts 2"_s);
    ASSERT_EQ(store.reminders.size(), 1);
    EXPECT_EQ(store.reminders[0].item.url, PhoneText::marker());

    // The user deletes the list: the next send makes a new one without an error.
    store.lists.remove(list);
    EXPECT_EQ(channel.send(u"Again"_s, {}, now, 24), std::nullopt);
    EXPECT_NE(defaults.value(ReminderChannel::listKey).toString(), list);

    const QString current = defaults.value(ReminderChannel::listKey).toString();
    store.reminders.clear();
    store.reminders.append({current, {u"old"_s, PhoneText::marker(), now.addSecs(-24 * 3600 - 1), false}, {}});
    store.reminders.append({current, {u"edge"_s, PhoneText::marker(), now.addSecs(-24 * 3600), false}, {}});
    store.reminders.append({current, {u"mine"_s, std::nullopt, now.addSecs(-90 * 3600), false}, {}});
    EXPECT_EQ(channel.cleanUp(now, 24), 1);
    EXPECT_EQ(store.reminders.size(), 2);
    EXPECT_EQ(channel.completeSent(now.addSecs(-24 * 3600)), 1) << "only ours, open, and since then";

    ReminderChannel testBuild{&store, defaults, false};
    EXPECT_EQ(testBuild.send(u"t"_s, {}, now, 24), u"Test builds don't send to Reminders."_s);
    ReminderChannel none{nullptr, defaults, true};
    EXPECT_EQ(none.status(), ReminderChannel::Status::noICloud);
}

TEST_F(PhoneServicesTest, DeliveryJoinsBothChannelsAndHonoursWhen)
{
    ReminderChannel channel{&store, defaults, false};
    PhoneDelivery phone{settings, channel, keychain, http};
    EXPECT_FALSE(phone.isConfigured());
    EXPECT_EQ(phone.send(u"t"_s, {}, true, phone.options({}), now), std::nullopt);
    EXPECT_TRUE(transport.requests.isEmpty());

    settings.setValue(Keys::phoneViaReminders, true);
    pair();
    transport.next = {HttpResponse{500, {}}, {}};
    EXPECT_TRUE(phone.isConfigured());
    EXPECT_EQ(phone.send(u"t"_s, {}, true, phone.options({}), now),
              u"Test builds don't send to Reminders. Telegram answered HTTP 500."_s);

    settings.setValue(Keys::phoneWhen, PhoneWhen::idle);
    settings.setValue(Keys::phoneIdleMinutes, 10);
    EXPECT_FALSE(phone.allowedNow({false, false, 599}));
    EXPECT_TRUE(phone.allowedNow({false, false, 600}));
    transport.requests.clear();
    EXPECT_EQ(phone.send(u"t"_s, {}, false, phone.options({false, false, 599}), now), std::nullopt);
    EXPECT_TRUE(transport.requests.isEmpty());
}
