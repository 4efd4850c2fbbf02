#include "Wembrel/stepaway/AwayPhone.h"

#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/net/HttpClient.h"
#include "WembrelCore/phone/PhoneDelivery.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/secrets/Keychain.h"

#include <QCoreApplication>

namespace quendle {

struct AwayPhone::Parts {
    Parts(SettingsStore &settings, ReminderStore *reminders, UserDefaults &defaults, SecretStore &secrets,
          HttpTransport &transport, bool releaseBuild)
        : channel(reminders, defaults, releaseBuild), keychain(secrets), http(transport),
          delivery(settings, channel, keychain, http)
    {
    }
    ReminderChannel channel;
    Keychain keychain;
    HttpClient http;
    PhoneDelivery delivery;
};

AwayPhone::AwayPhone(SettingsStore &settings, ReminderStore *reminders, UserDefaults &defaults, SecretStore &secrets,
                     HttpTransport &transport, bool releaseBuild)
    : m_parts(std::make_shared<Parts>(settings, reminders, defaults, secrets, transport, releaseBuild)),
      m_alive(std::make_shared<std::atomic_bool>(true))
{
}

AwayPhone::~AwayPhone() { *m_alive = false; }

bool AwayPhone::configured() const { return m_parts->delivery.isConfigured(); }

void AwayPhone::send(const QString &title, const QString &body, bool direct, bool locked,
                     std::function<void(std::optional<QString>)> done)
{
    // The settings are read here, on the main thread; the request goes out on the queue.
    PhoneDelivery::Presence presence;
    presence.away = true;
    presence.locked = locked;
    const PhoneDelivery::Options options = m_parts->delivery.options(presence);
    std::shared_ptr<Parts> parts = m_parts;
    std::shared_ptr<std::atomic_bool> alive = m_alive;
    SerialQueue::named(QStringLiteral("com.quendle.stepaway.phone")).async([=] {
        const std::optional<QString> error =
            parts->delivery.send(title, body, direct, options, QDateTime::currentDateTimeUtc());
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(app, [alive, done, error] {
                if (*alive && done)
                    done(error);
            }, Qt::QueuedConnection);
        }
    });
}

void AwayPhone::completeSent(const QDateTime &since)
{
    std::shared_ptr<Parts> parts = m_parts;
    SerialQueue::named(QStringLiteral("com.quendle.stepaway.phone")).async([parts, since] {
        parts->channel.completeSent(since);
    });
}

} // namespace quendle
