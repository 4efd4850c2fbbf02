#include "WembrelCore/events/QuietURL.h"

#include <QUrlQuery>

namespace quendle {

std::optional<bool> QuietURL::parse(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != u"quendle" || url.host() != u"quiet" || !url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        if (item.first != u"on")
            continue;
        if (item.second == u"1")
            return true;
        if (item.second == u"0")
            return false;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quendle
