#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quendle::HoverSummary {

// The texts of a collection cut to a limit, with a line standing for the rest.
struct Listing {
    QStringList items;
    std::optional<QString> moreText;

    friend bool operator==(const Listing &, const Listing &) = default;
};

// The first `limit` items; "+N more" for the ones left out.
Listing list(const QStringList &items, int limit);
// "No servers", "1 server", "3 servers": the plural is always the noun plus "s".
QString count(int count, const QString &noun);

} // namespace quendle::HoverSummary
