#include "WembrelCore/phone/PhoneDelivery.h"

#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/phone/PhonePolicy.h"
#include "WembrelCore/secrets/Keychain.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/phone/TelegramSender.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

bool PhoneDelivery::telegramSetUp() const
{
    return m_keychain.read(Keychain::telegramService, Keychain::tokenAccount).has_value()
        && m_keychain.read(Keychain::telegramService, Keychain::chatAccount).has_value();
}

bool PhoneDelivery::isConfigured() const { return m_settings.value(Keys::phoneViaReminders) || telegramSetUp(); }

bool PhoneDelivery::allowedNow(const Presence &presence) const
{
    return PhonePolicy::allow(m_settings.value(Keys::phoneWhen), presence.away, presence.locked, presence.idleSeconds,
                              m_settings.value(Keys::phoneIdleMinutes));
}

PhoneDelivery::Options PhoneDelivery::options(const Presence &presence) const
{
    return {m_settings.value(Keys::phoneViaReminders), m_settings.value(Keys::phoneKeepHours), allowedNow(presence)};
}

std::optional<QString> PhoneDelivery::send(const QString &title, const QString &body, bool test,
                                           const Options &options, const QDateTime &now)
{
    if (!test && !options.allowedNow)
        return std::nullopt;
    QStringList errors;
    if (options.viaReminders) {
        if (auto e = m_reminders.send(title, body, now, options.keepHours))
            errors.append(*e);
    }
    if (telegramSetUp()) {
        if (auto e = TelegramSender::send(m_keychain, m_http, title, body, false))
            errors.append(*e);
    }
    if (errors.isEmpty())
        return std::nullopt;
    return errors.join(QLatin1Char(' '));
}

} // namespace quendle
