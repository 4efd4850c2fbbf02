#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <optional>

namespace quendle::DS::Chrome {

// The settings window's colours follow the desktop's light or dark palette and its
// accent colour; each read resolves against the application palette at that moment.
QColor window();
QColor group();
QColor label();
QColor secondaryLabel();
QColor tertiaryLabel();
QColor separator();
QColor accent();
QColor onAccent();
QColor selected();
QColor searchHit();
QColor ok();
QColor warn();
QColor okText();
QColor warnText();
QColor error();
inline constexpr QColor tileGlyph = QColor(QColor::Rgb, 0xffff, 0xffff, 0xffff, 0xffff);

// Whether the application palette is dark (a dark window background).
bool isDark();

// While it lives, the chrome colours resolve against an explicit light or dark
// palette instead of the application's (previews and snapshots of both appearances).
class AppearanceScope {
public:
    explicit AppearanceScope(bool dark);
    ~AppearanceScope();
    AppearanceScope(const AppearanceScope &) = delete;
    AppearanceScope &operator=(const AppearanceScope &) = delete;

private:
    std::optional<QPalette> m_previous;
};
// The desktop's plain light or dark palette with the system blue accent.
QPalette standardPalette(bool dark);
// The light- and dark-appearance values of the two text colours, for an explicit appearance.
QColor okText(bool dark);
QColor warnText(bool dark);

namespace Font {
QFont pageTitle();
QFont hero();
QFont sectionTitle();
QFont row();
QFont rowStrong();
QFont help();
QFont footnote();
QFont caption();
QFont code();
QFont wordmark();
QFont wordmarkHero();
// The glyph of a settings icon tile of the given side: 0.52 of it, semibold.
QFont tileGlyph(double size);
// The point size of tileGlyph(size), for checks without a font.
inline double tileGlyphSize(double size) { return size * 0.52; }
} // namespace Font

namespace Metric {
inline constexpr double sidebarWidth = 230, sidebarTile = 22;
inline constexpr double pageTile = 40, headerTile = 32;
inline constexpr double brandIcon = 44, heroIcon = 128;
inline constexpr double rowPadding = 6, groupRadius = 10;
inline constexpr double cardRadius = 14, focusRing = 3;
inline double tileRadius(double side) { return side * 0.26; }
} // namespace Metric

} // namespace quendle::DS::Chrome
