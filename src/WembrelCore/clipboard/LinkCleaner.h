#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// Takes tracking parameters out of a copied web link. Pure; any thread.
namespace LinkCleaner {

struct Cleaned {
    QString text;
    int removed = 0;
    friend bool operator==(const Cleaned &, const Cleaned &) = default;
};

const QSet<QString> &trackers();
// None when the text is not one http(s) link with a tracker in its query.
std::optional<Cleaned> clean(const QString &copied);
// Whether the clipboard holds nothing but the link's plain forms, so that
// writing the cleaned link back loses nothing.
bool mayRewrite(int itemCount, const QStringList &types);
QString label(int removed);

} // namespace LinkCleaner

} // namespace quendle
