#pragma once

#include "WembrelCore/clipboard/ClipItem.h"

#include <QString>
#include <QUrl>

namespace quendle::LinkMeta {

inline constexpr qsizetype maxTitle = 200;
inline constexpr qsizetype maxSummary = 300;
inline constexpr qsizetype maxSite = 60;

// Title, summary, site name and best icon from the head of a page's HTML; what
// cannot be found stays absent. Text only: nothing is fetched or run.
Found parse(const QString &html, const QUrl &base);

// Named and numeric character references, as far as a page head needs them.
QString decodeEntities(const QString &text);

} // namespace quendle::LinkMeta
