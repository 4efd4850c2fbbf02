#pragma once

#include "WembrelCore/clipboard/ClipDisplayKind.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The filter chips of the clipboard list.
enum class ClipFilter { all, saved, text, links, images, code, colors, files };

template <> struct EnumNames<ClipFilter> {
    static constexpr std::array<std::pair<ClipFilter, std::string_view>, 8> items { {
        { ClipFilter::all, "all" },
        { ClipFilter::saved, "saved" },
        { ClipFilter::text, "text" },
        { ClipFilter::links, "links" },
        { ClipFilter::images, "images" },
        { ClipFilter::code, "code" },
        { ClipFilter::colors, "colors" },
        { ClipFilter::files, "files" },
    } };
};

QString clipFilterTitle(ClipFilter filter);
// The kind whose tint colours the dot beside the filter's title.
std::optional<ClipDisplayKind> clipFilterDot(ClipFilter filter);
bool clipFilterMatches(ClipFilter filter, ClipDisplayKind kind);
// Every filter but Saved.
const QList<ClipFilter> &clipPaletteFilters();

} // namespace quendle
