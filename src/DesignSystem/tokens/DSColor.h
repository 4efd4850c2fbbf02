#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "DesignSystem/tokens/DSThemed.h"

namespace quendle::DS {

// Colours carried as data ("#RRGGBB"); white for a text that cannot be read.
QColor hex(const QString &text);
// The same text read into red, green and blue 0...255; [255, 255, 255] when unreadable.
QList<int> rgb(const QString &text);

namespace detail {
constexpr ushort unitToShort(double v)
{
    return v <= 0 ? 0 : v >= 1 ? 0xffff : ushort(v * 65535.0 + 0.5);
}
// An sRGB colour from 0xRRGGBB with an opacity, built at compile time.
constexpr QColor rgba(unsigned value, double opacity = 1.0)
{
    return QColor(QColor::Rgb, unitToShort(opacity), ushort(((value >> 16) & 0xff) * 0x101),
                  ushort(((value >> 8) & 0xff) * 0x101), ushort((value & 0xff) * 0x101));
}
constexpr QColor white(double opacity = 1.0) { return rgba(0xFFFFFF, opacity); }
constexpr QColor black(double opacity = 1.0) { return rgba(0x000000, opacity); }
} // namespace detail

// The named colours of the always-dark notch interface.
namespace Color {
using detail::rgba;
using detail::white;
using detail::black;

inline constexpr QColor panel = black();
inline constexpr QColor rowHover = white(0.04);
inline constexpr QColor linked = rgba(0x26262A);
inline constexpr QColor control = white(0.1);
inline constexpr QColor controlHover = white(0.14);
inline constexpr QColor fillTertiary = white(0.06);
inline constexpr QColor fillSelected = white(0.16);
inline constexpr QColor track = white(0.12);
inline constexpr QColor heatEmpty = white(0.07);
inline constexpr QColor accentFill = white();
inline constexpr QColor onAccent = black();
inline constexpr QColor primary = white();
inline constexpr QColor secondary = rgba(0xEBEBF5, 0.6);
inline constexpr QColor tertiaryText = rgba(0xEBEBF5, 0.5);
inline constexpr QColor disabled = rgba(0xEBEBF5, 0.3);
inline constexpr QColor tertiary = tertiaryText;
inline constexpr QColor separator = white(0.08);
inline constexpr QColor hairline = white(0.08);
inline constexpr QColor hoverStroke = white(0.16);
inline constexpr QColor scrollKnob = white(0.35);
inline constexpr QColor linkedStroke = white(0.28);
inline constexpr QColor dockSurface = rgba(0x1C1C1E, 0.94);
inline constexpr QColor popoverStroke = white(0.12);
inline constexpr QColor popoverShadow = black(0.55);
inline constexpr QColor keycap = white(0.1);
inline constexpr QColor ok = rgba(0x30D158);
inline constexpr QColor warn = rgba(0xFF9F0A);
inline constexpr QColor caution = rgba(0xFFD60A);
inline constexpr QColor error = rgba(0xFF453A);
inline constexpr QColor info = rgba(0x0A84FF);
inline constexpr QColor errorFill = rgba(0xFF453A, 0.16);
inline constexpr QColor errorLabel = rgba(0xFF6961);
inline constexpr QColor okFill = rgba(0x30D158, 0.16);
inline constexpr QColor warnFill = rgba(0xFF9F0A, 0.16);
inline constexpr QColor infoFill = rgba(0x0A84FF, 0.16);
inline constexpr QColor sleep = rgba(0xBF5AF2);
inline constexpr QColor idleDot = rgba(0x8E8E93);
inline constexpr const char *timerHex = "#FF9F0A";
inline constexpr QColor timer = rgba(0xFF9F0A);
inline constexpr QColor timerFill = rgba(0xFF9F0A, 0.14);
inline constexpr QColor timerTrack = rgba(0xFF9F0A, 0.25);
inline constexpr const char *hydrationHex = "#64D2FF";
inline constexpr QColor okTint = rgba(0x30D158, 0.1);
inline constexpr QColor review = rgba(0xBF5AF2);
inline constexpr QColor reviewFill = rgba(0xBF5AF2, 0.16);
inline constexpr double logoTileFill = 0.18;
inline constexpr double toolTileFill = 0.18;
inline constexpr QColor matchFill = rgba(0x0A84FF, 0.3);
inline constexpr QColor errorMark = rgba(0xFF453A, 0.35);

// Colours that differ between the black and the glass notch.
inline constexpr DSThemed card{rgba(0x161618), black(0.42), black(0.62)};
inline constexpr DSThemed cardHover{rgba(0x1E1E20), black(0.52), black(0.7)};
inline constexpr DSThemed panelSecondary{secondary, white(0.82), white(0.92)};
inline constexpr DSThemed panelTertiary{tertiaryText, white(0.74), white(0.88)};
inline constexpr DSThemed cardStroke{white(0.08), white(0.12), white(0.3)};
inline constexpr DSThemed dockTint{dockSurface, black(0.5), black(0.72)};
inline constexpr DSThemed raised{panel, black(0.5), black(0.72)};
inline constexpr DSThemed badge{linked, black(0.5), black(0.72)};
inline constexpr DSThemed popover{rgba(0x232326), black(0.55), black(0.75)};

namespace ClipType {
inline constexpr QColor text = rgba(0x98989D);
inline constexpr const char *textHex = "#98989D";
inline constexpr QColor richText = rgba(0xBF5AF2);
inline constexpr const char *richTextHex = "#BF5AF2";
inline constexpr QColor code = rgba(0x30D158);
inline constexpr const char *codeHex = "#30D158";
inline constexpr QColor link = rgba(0x0A84FF);
inline constexpr const char *linkHex = "#0A84FF";
inline constexpr QColor image = rgba(0xFF9F0A);
inline constexpr const char *imageHex = "#FF9F0A";
inline constexpr QColor files = rgba(0x64D2FF);
inline constexpr const char *filesHex = "#64D2FF";
inline constexpr QColor color = rgba(0xFF375F);
inline constexpr const char *colorHex = "#FF375F";
inline constexpr QColor email = rgba(0xFFD60A);
inline constexpr const char *emailHex = "#FFD60A";
inline constexpr double tileFill = 0.18;
inline constexpr double badgeFill = 0.14;
inline constexpr QColor swatchStroke = white(0.18);
inline constexpr QColor chipSelected = white();
inline constexpr QColor chipSelectedLabel = black();
inline constexpr QColor stackPlate = white(0.24);
inline constexpr QColor countFill = black(0.66);
inline constexpr QColor countLabel = white();
inline constexpr QColor thumbPlate = white(0.06);
} // namespace ClipType

namespace Source {
inline constexpr QColor claude = rgba(0xD97757);
}

namespace ToolCategory {
inline constexpr QColor format = rgba(0x0A84FF);
inline constexpr QColor encode = rgba(0xBF5AF2);
inline constexpr QColor convert = rgba(0xFF9F0A);
inline constexpr QColor generate = rgba(0x30D158);
inline constexpr QColor test = rgba(0xFF375F);
} // namespace ToolCategory

namespace Syntax {
inline constexpr QColor key = rgba(0x64D2FF);
inline constexpr QColor string = rgba(0xFF9F0A);
inline constexpr QColor number = rgba(0xBF5AF2);
inline constexpr QColor literal = rgba(0xFF375F);
} // namespace Syntax

namespace Maintenance {
inline constexpr QColor used = rgba(0x8E8E93);
inline constexpr QColor canFree = rgba(0xFF9F0A);
inline constexpr QColor purgeable = rgba(0xBF5AF2);
inline constexpr QColor free = white(0.12);
inline constexpr double chipFill = 0.13;
} // namespace Maintenance

namespace WidgetGlyph {
inline constexpr QColor agents = Source::claude;
inline constexpr QColor scratchpad = caution;
inline constexpr QColor shelf = warn;
inline constexpr QColor audio = rgba(0xFF375F);
inline constexpr QColor microphones = error;
inline constexpr QColor batteries = ok;
inline constexpr QColor network = ok;
inline constexpr QColor upload = rgba(0xBF5AF2);
} // namespace WidgetGlyph

namespace HomeV62 {
inline constexpr QColor awakeFill = rgba(0x30D158, 0.14);
inline constexpr QColor cpu = ok;
inline constexpr QColor memory = info;
inline constexpr QColor disk = rgba(0x98989D);
} // namespace HomeV62

namespace Net {
inline constexpr double tileFill = 0.15;
inline constexpr double chipFill = 0.14;
inline constexpr QColor neutralChip = white(0.08);
inline constexpr QColor vpn = rgba(0xBF5AF2);
inline constexpr QColor barOff = white(0.18);
inline constexpr double offlineDim = 0.45;
} // namespace Net

namespace Pet {
inline constexpr QColor heart = rgba(0xFF6F91);

namespace Card {
inline constexpr QColor glassScrim = black(0.15);
inline constexpr QColor glassTop = white(0.28);
inline constexpr QColor glassBottom = white(0.1);
inline constexpr QColor glassRim = white(0.45);
inline constexpr QColor glassSub = white(0.78);
inline constexpr QColor glassField = white(0.18);
inline constexpr QColor glassShadow = black(0.25);
inline constexpr QColor frost = rgba(0x1C1C20, 0.62);
inline constexpr QColor frostRim = white(0.14);
inline constexpr QColor frostSub = white(0.62);
inline constexpr QColor frostField = white(0.1);
inline constexpr QColor frostLink = rgba(0x64D2FF);
inline constexpr QColor frostShadow = black(0.35);
inline constexpr QColor sticker = rgba(0xFFF6E8);
inline constexpr QColor stickerInk = rgba(0x1B1B1F);
inline constexpr QColor stickerSub = rgba(0x1B1B1F, 0.6);
inline constexpr QColor stickerField = white();
inline constexpr QColor stickerChip = rgba(0xFFE2B8);
inline constexpr QColor stickerLink = rgba(0xC9772E);
inline constexpr double stickerEdge = 3;
inline constexpr double stickerShadow = 5;
inline constexpr double stickerRadius = 10;
inline constexpr double tintTop = 0.55;
inline constexpr double tintBottom = 0.72;
inline constexpr double tintDark = 0.84;
inline constexpr double tintLight = 0.6;
inline constexpr QColor tintSub = rgba(0xFFF0E1, 0.75);
inline constexpr QColor tintField = white(0.14);
inline constexpr QColor tintShadow = rgba(0x3C1900, 0.35);
} // namespace Card
} // namespace Pet
} // namespace Color

// A colour with the framework's opacity operation applied (alpha multiplied).
QColor withOpacity(const QColor &color, double opacity);

} // namespace quendle::DS
