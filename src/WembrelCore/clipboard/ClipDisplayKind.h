#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// How a clip is shown.
enum class ClipDisplayKind { text, richText, code, link, image, files, color, email };

template <> struct EnumNames<ClipDisplayKind> {
    static constexpr std::array<std::pair<ClipDisplayKind, std::string_view>, 8> items { {
        { ClipDisplayKind::text, "text" },
        { ClipDisplayKind::richText, "richText" },
        { ClipDisplayKind::code, "code" },
        { ClipDisplayKind::link, "link" },
        { ClipDisplayKind::image, "image" },
        { ClipDisplayKind::files, "files" },
        { ClipDisplayKind::color, "color" },
        { ClipDisplayKind::email, "email" },
    } };
};

QString clipKindLabel(ClipDisplayKind kind);
// The symbol name of the kind's icon.
QString clipKindSymbol(ClipDisplayKind kind);

} // namespace quendle
