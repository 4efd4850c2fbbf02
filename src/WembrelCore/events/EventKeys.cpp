#include "WembrelCore/events/EventKeys.h"

#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/NotchSoundRules.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsSchema.h"

namespace quendle::Keys {

namespace {
QString alertName(const QString &kind, QLatin1StringView facet)
{
    return QStringLiteral("alert.") + kind + u'.' + facet;
}
} // namespace

SettingKey<EventStyle> eventStyle(const QString &kind)
{
    return {alertName(kind, QLatin1StringView("style")), EventCatalog::spec(kind).defaultStyle};
}

SettingKey<double> eventDuration(const QString &kind)
{
    return {alertName(kind, QLatin1StringView("durationSec")), EventCatalog::spec(kind).defaultDuration};
}

SettingKey<bool> eventTimeSensitive(const QString &kind)
{
    return {alertName(kind, QLatin1StringView("timeSensitive")), EventCatalog::spec(kind).timeSensitive};
}

SettingKey<double> eventRateLimit(const QString &kind)
{
    return {alertName(kind, QLatin1StringView("rateLimitSec")), EventCatalog::spec(kind).rateLimit};
}

SettingKey<bool> alertInEars(const QString &kindID)
{
    const AlertKind *kind = ModuleCatalog::findAlertKind(kindID);
    return {alertName(kindID, QLatin1StringView("ears")), kind ? kind->defaultEars : true};
}

SettingKey<bool> alertNotify(const QString &kindID)
{
    const AlertKind *kind = ModuleCatalog::findAlertKind(kindID);
    return {alertName(kindID, QLatin1StringView("notify")), kind ? kind->defaultNotify : false};
}

SettingKey<bool> alertSound(const QString &kindID)
{
    return {alertName(kindID, QLatin1StringView("sound")), NotchSoundRules::defaultOn(kindID)};
}

SettingKey<bool> alertPhone(const QString &kindID)
{
    return {alertName(kindID, QLatin1StringView("phone")), false};
}

} // namespace quendle::Keys

namespace quendle {

void registerEventKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : {&eventKeyboardShortcuts, &quietMode, &redactPreviews, &muteAll, &respectFocus})
        registry.add(*key, anyValue<bool>());
    registry.add(alertStyle, anyValue<AlertStyle>());
    registry.add(alertCardSize, anyValue<AlertCardSize>());
    registry.add(notificationGrouping, anyValue<NotificationGrouping>());
    registry.add(alertDuration, doubleRange(2.0, 15.0));
    registry.add(messageTimeout, doubleRange(4.0, 30.0));
    registry.add(eventsCoalesceSec, doubleRange(0.0, 15.0));
    registry.add(quietUntil, anyValue<double>());
    registry.add(soundsEnabled, anyValue<bool>());
    registry.add(soundsVolume, doubleRange(0.0, 1.0));

    // "alert." + kind + "." + facet, for the kinds the module catalogue knows.
    registry.addFamily({QStringLiteral("alert"), [](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            if (!SettingsSchema::knownAlertKinds().contains(pieces.mid(1, pieces.size() - 2).join(u'.')))
                                return std::nullopt;
                            static const QStringList switches{"enabled", "ears", "notify", "sound", "phone", "timeSensitive"};
                            const QString &facet = pieces.last();
                            if (switches.contains(facet))
                                return anyValue<bool>()(data);
                            if (facet == u"style")
                                return anyValue<EventStyle>()(data);
                            if (facet == u"durationSec")
                                return doubleRange(2, 30)(data);
                            if (facet == u"rateLimitSec")
                                return doubleRange(0, 300)(data);
                            return std::nullopt;
                        }});
}

} // namespace quendle
