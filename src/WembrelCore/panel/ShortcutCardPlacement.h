#pragma once

#include "WembrelCore/hotkeys/ShortcutGuide.h"

#include <QList>

#include <optional>

namespace quendle {

// Where the shortcut card hangs in the panel: under its button, kept inside the
// panel's edges, as tall as the room below allows.
namespace ShortcutCardPlacement {

struct Placement {
    double x = 0;      // left edge in the layer
    double top = 0;    // top edge in the layer
    double height = 0; // what the card may take
    double full = 0;   // its natural height
    double arrowX = 0; // requested arrow tip, in the card
    // The list's scroll height when the card is cut short; none when it fits.
    std::optional<double> scrollHeight;
    friend bool operator==(const Placement &, const Placement &) = default;
};

// `anchorMidX` is the button's centre; W and H the layer's size.
Placement place(const ShortcutGuide::Context &context, double anchorMidX, double layerWidth, double layerHeight,
                double notchHeight, const QList<int> &lineCounts);

// The drawn tip: the requested x held clear of the rounded corners.
double tipX(double arrowX, double arrow, double radius, double minX, double maxX, double height);

// Whether the card draws: open, for the screen on show, with a button to hang from,
// while the panel is expanded.
bool shows(const std::optional<ShortcutGuide::Context> &card, const ShortcutGuide::Context &current, bool anchored,
           bool expanded);

// True when an entry other than the card's own ("shortcuts.") targets is focusable.
bool focusable(const QStringList &entryIDs);

} // namespace ShortcutCardPlacement

} // namespace quendle
