#include "WembrelCore/events/EventKeys.h"

#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/NotchSoundRules.h"
#include "WembrelCore/settings/ModuleCatalog.h"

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
