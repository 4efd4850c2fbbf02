#pragma once

#include "WembrelCore/hotkeys/KeyGuardRecords.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

namespace ShortcutGuide {

// Where the shortcut help card is shown.
struct Context {
    enum class Kind { home, section, detail };
    Kind kind = Kind::home;
    SurfaceSection section = SurfaceSection::runtime; // for `section`
    QString detail;                                   // for `detail`

    static Context home() { return {}; }
    static Context inSection(SurfaceSection s) { return {Kind::section, s, {}}; }
    static Context inDetail(const QString &id) { return {Kind::detail, SurfaceSection::runtime, id}; }

    friend bool operator==(const Context &, const Context &) = default;
};

// The card's display title: "Home", a detail page's title, or the section's
// surface followed by " › " and the section when the surface has several.
QString title(const Context &context);

// The key caps of the panel key that opens the card ("?").
QStringList showShortcutsCaps();

// Detail pages that have keys of their own to list.
const QSet<QString> &detailsWithKeys();
bool hasCard(const Context &context);

} // namespace ShortcutGuide

namespace ShortcutCardMetrics {
enum class Anchor { surface, home, band };
inline constexpr double width = 320, padTop = 12, padBottom = 10, padSide = 14, header = 18, gap = 10, eyebrow = 14,
                        eyebrowGap = 4, row = 26, keycap = 20, keycapMin = 22, footer = 29, arrow = 6, arrowInset = 40,
                        radius = 14, icon = 20, iconGap = 2;
// The list's height for the sections' line counts; empty sections take no room.
double listHeight(const QList<int> &lineCounts);
// The card's natural height: the list plus header, footer and padding (89).
double height(const QList<int> &lineCounts);
Anchor anchor(const ShortcutGuide::Context &context);
// From the top of the panel to the top of the card.
double bodyTop(Anchor anchor, double notchHeight);
// The panel height that leaves room for the card: grows up to `cap`, never shrinks.
double panelHeight(double current, double card, Anchor anchor, double notchHeight, double cap);
} // namespace ShortcutCardMetrics

} // namespace quendle
