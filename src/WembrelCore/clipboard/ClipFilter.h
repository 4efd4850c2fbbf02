#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The filter chips of the clipboard list.
enum class ClipFilter { all, saved, text, links, images, code, colors, files };

template <>
struct EnumNames<ClipFilter> {
    static constexpr std::array<std::pair<ClipFilter, std::string_view>, 8> items{{
        {ClipFilter::all, "all"},
        {ClipFilter::saved, "saved"},
        {ClipFilter::text, "text"},
        {ClipFilter::links, "links"},
        {ClipFilter::images, "images"},
        {ClipFilter::code, "code"},
        {ClipFilter::colors, "colors"},
        {ClipFilter::files, "files"},
    }};
};

} // namespace quendle
