#include "events/EventKeys.h"

#include "events/EventCatalog.h"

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

} // namespace quendle::Keys
