#pragma once

#include <QString>

namespace quendle {

// The snippet editor page, sized before its view exists.
namespace SnippetEditorMetrics {
// The detail page that hosts the editor (the "stash.snippet" route).
inline const QString detailID = QStringLiteral("clipboard.snippet");
inline constexpr double gap = 10;
inline constexpr double caption = 16;
inline constexpr double label = 16;
inline constexpr double labelGap = 4;
inline constexpr double field = 30;
inline constexpr double text = 72;
inline constexpr double footer = 28;
inline constexpr double hostPadding = 12;
inline constexpr double fieldBlock = label + labelGap + field;
inline constexpr double textBlock = label + labelGap + text;
// A caption, two single-line fields, the text field and the footer.
inline constexpr double body = caption + gap + fieldBlock + gap + fieldBlock + gap + textBlock + gap + footer;
inline constexpr double contentHeight = body + 2 * hostPadding;
} // namespace SnippetEditorMetrics

// The scratchpad widget of the Home canvas.
namespace ScratchpadMetrics {
inline constexpr double header = 24;
inline constexpr double bar = 26;
inline constexpr double gap = 12;
inline constexpr double row = 36;
} // namespace ScratchpadMetrics

} // namespace quendle
