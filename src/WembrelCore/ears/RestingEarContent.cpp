#include "WembrelCore/ears/RestingEarContent.h"

namespace quendle {

QString title(RestingEarContent content)
{
    switch (content) {
    case RestingEarContent::none: return QStringLiteral("Nothing");
    case RestingEarContent::clock: return QStringLiteral("Clock");
    case RestingEarContent::date: return QStringLiteral("Date");
    case RestingEarContent::weather: return QStringLiteral("Weather");
    case RestingEarContent::cpu: return QStringLiteral("CPU");
    case RestingEarContent::memory: return QStringLiteral("Memory");
    case RestingEarContent::battery: return QStringLiteral("Battery");
    case RestingEarContent::network: return QStringLiteral("Network speed");
    case RestingEarContent::devServers: return QStringLiteral("Dev servers");
    case RestingEarContent::aiTokens: return QStringLiteral("AI tokens today");
    case RestingEarContent::nextEvent: return QStringLiteral("Next event");
    case RestingEarContent::unread: return QStringLiteral("Unread messages");
    case RestingEarContent::nowPlaying: return QStringLiteral("Now playing ticker");
    case RestingEarContent::aiLimit: return QStringLiteral("AI limit %");
    }
    return {};
}

namespace RestingEarContents {

const QList<RestingEarContent> &offered()
{
    static const QList<RestingEarContent> choices{
        RestingEarContent::none,      RestingEarContent::clock,  RestingEarContent::battery,
        RestingEarContent::devServers, RestingEarContent::nextEvent, RestingEarContent::unread,
        RestingEarContent::aiLimit,
    };
    return choices;
}

QList<RestingEarContent> pickerOptions(RestingEarContent current)
{
    QList<RestingEarContent> options = offered();
    if (!options.contains(current))
        options.append(current);
    return options;
}

} // namespace RestingEarContents

} // namespace quendle
