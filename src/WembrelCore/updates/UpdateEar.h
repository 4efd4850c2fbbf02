#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace quendle {

// The event that puts the update ear and card on the notch.
struct UpdateEarEvent {
    QString kind;
    QString moduleID;
    QString key;
    // Left ear: symbol, text and hex tint; right ear: the version text.
    QString leftSymbol;
    QString leftText;
    QString leftHex;
    QString rightText;
    int priority = 0;
    QString tint;
    QString title;
    QString body;
    QString actionTitle;
    QString actionSymbol;

    // The id of the update ear: kind, a dot and the kind again.
    static QString earID();
    // For the display version and the ear width in points.
    static UpdateEarEvent make(const QString &version, double earWidth);
    friend bool operator==(const UpdateEarEvent &, const UpdateEarEvent &) = default;
};

// Keeps the updater's windows clear of the notch panel (Qt coordinates, y down).
namespace UpdateWindowPlacement {

// Room kept below the top of the visible frame besides the panel: 12 + 44 + 16.
inline constexpr double notchClearance = 72;

// The new top-left corner for a window whose top is inside the panel's
// room, when it fits below the limit; none to leave it.
std::optional<QPointF> clearOfNotch(const QRectF &window, const QRectF &visibleFrame, double maxPanelHeight);

} // namespace UpdateWindowPlacement

} // namespace quendle
