#include "Wembrel/app/UrlScheme.h"

#include "WembrelCore/events/QuietURL.h"

#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/integrations/IntegrationKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QUrlQuery>

namespace quendle {

namespace UrlScheme {

namespace {

std::optional<QString> firstQueryValue(const QUrl &url, const QString &name)
{
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::optional<SettingsPage> pageOfPath(const QString &path)
{
    for (const QString &component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        return SettingsPages::stored(component);
    return std::nullopt;
}

} // namespace

std::optional<QUrl> fromText(const QString &text)
{
    if (!text.startsWith(scheme + u':'))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<bool> parseQuiet(const QUrl &url) { return QuietURL::parse(url); }

void handle(const QList<QUrl> &urls, SettingsStore &settings, UrlActions &actions)
{
    if (!urls.isEmpty())
        handle(urls.constFirst(), settings, actions);
}

void handle(const QUrl &url, SettingsStore &settings, UrlActions &actions)
{
    if (!url.isValid() || url.scheme() != scheme || url.host().isEmpty())
        return;
    const QString host = url.host();
    if (host == u"settings") {
        actions.openSettings(pageOfPath(url.path()));
    } else if (host == u"palette") {
        actions.togglePalette();
    } else if (host == u"ear") {
        if (settings.value(Keys::integrationInbound))
            actions.handleEar(url);
    } else if (host == u"quiet") {
        // Any local program can open our links: switching quiet mode silences
        // alerts, so it takes the same permission as driving the ears.
        if (!settings.value(Keys::integrationInbound))
            return;
        const auto on = parseQuiet(url);
        if (!on)
            return;
        settings.setValue(Keys::quietMode, *on);
        settings.setValue(Keys::quietUntil, 0.0);
        actions.applyQuiet();
    } else if (host == u"open") {
        const auto value = firstQueryValue(url, QStringLiteral("module"));
        if (!value || value->isEmpty())
            return;
        if (ModuleCatalog::descriptor(*value)) {
            actions.openModule(*value);
            return;
        }
        if (const auto route = StashRoute::resolve(*value))
            actions.openStash(*route);
    }
}

} // namespace UrlScheme

} // namespace quendle
