#pragma once

namespace quendle {

// How a clip is shown.
enum class ClipDisplayKind { text, richText, code, link, image, files, color, email };

} // namespace quendle
