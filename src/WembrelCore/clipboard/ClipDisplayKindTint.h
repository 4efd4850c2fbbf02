#pragma once

#include <QString>

#include "WembrelCore/clipboard/ClipDisplayKind.h"

namespace quendle {

// The colour of a clip kind as "#RRGGBB" (the design system's clip-type palette).
inline QString tintHex(ClipDisplayKind kind)
{
    switch (kind) {
    case ClipDisplayKind::text:
        return QStringLiteral("#98989D");
    case ClipDisplayKind::richText:
        return QStringLiteral("#BF5AF2");
    case ClipDisplayKind::code:
        return QStringLiteral("#30D158");
    case ClipDisplayKind::link:
        return QStringLiteral("#0A84FF");
    case ClipDisplayKind::image:
        return QStringLiteral("#FF9F0A");
    case ClipDisplayKind::files:
        return QStringLiteral("#64D2FF");
    case ClipDisplayKind::color:
        return QStringLiteral("#FF375F");
    case ClipDisplayKind::email:
        return QStringLiteral("#FFD60A");
    }
    return QStringLiteral("#98989D");
}

} // namespace quendle
