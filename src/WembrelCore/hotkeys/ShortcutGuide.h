#pragma once

#include "WembrelCore/panel/SurfaceSection.h"

#include <QSet>
#include <QString>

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

// Detail pages that have keys of their own to list.
const QSet<QString> &detailsWithKeys();
bool hasCard(const Context &context);

} // namespace ShortcutGuide

namespace ShortcutCardMetrics {
enum class Anchor { surface, home, band };
Anchor anchor(const ShortcutGuide::Context &context);
// From the top of the panel to the top of the card.
double bodyTop(Anchor anchor, double notchHeight);
// The panel height that leaves room for the card: grows up to `cap`, never shrinks.
double panelHeight(double current, double card, Anchor anchor, double notchHeight, double cap);
} // namespace ShortcutCardMetrics

} // namespace quendle
