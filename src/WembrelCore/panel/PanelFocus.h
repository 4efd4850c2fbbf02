#pragma once

#include "WembrelCore/home/HomeWidgetKind.h"
#include "WembrelCore/home/WidgetSize.h"
#include "WembrelCore/home/HomeCanvas.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// Keyboard focus in the open panel: reading order of focusable elements on a
// grid, where a move leads, and where focus lands after a removal.
namespace PanelFocus {

// One focusable element. Row 0 is the top; rows grow downwards.
struct Item {
    QString id;
    HomeCanvas::Slot slot;

    friend bool operator==(const Item &, const Item &) = default;
};

enum class Move { next, previous, up, down, left, right };

struct RotorEntry {
    QString id;
    QString label;
    friend bool operator==(const RotorEntry &, const RotorEntry &) = default;
};

struct LabelledItem {
    Item item;
    std::optional<QString> label;
};

// Keeps a backwards wrap following the end of a list that grows within a second.
struct WrapToEnd {
    static constexpr double window = 1;
    std::optional<QDateTime> until;

    // Called on every focus move.
    bool moved(const std::optional<QString> &from, Move move, const QList<Item> &items, const QDateTime &now);
    // Called when the item list changes: the id to refocus, if any.
    std::optional<QString> target(const std::optional<QString> &focused, const QList<Item> &items,
                                  const QDateTime &now) const;
};

inline constexpr int stackStride = 1000;

// A single column of rows from startRow down.
QList<Item> list(const QStringList &ids, int startRow);
// Sorts a stacked tool screen's elements after the rows beneath it.
HomeCanvas::Slot stacked(const HomeCanvas::Slot &slot, int tool);
// Ids by row, then column; items on one cell keep their input order.
QStringList order(const QList<Item> &items);
// The first in reading order among rows >= 0, else the first of all.
std::optional<QString> first(const QList<Item> &items);
QList<Item> unique(const QList<Item> &items);
QList<RotorEntry> rotor(const QList<LabelledItem> &entries, const QString &fallback);
std::optional<QString> afterRemoval(const QString &of, const QList<Item> &items, const QSet<QString> &removable);
std::optional<QString> target(const std::optional<QString> &from, Move move, const QList<Item> &items);

// Keeps the first element of each key, in input order.
template <typename T>
QList<T> unique(const QList<T> &values, const std::function<QString(const T &)> &by)
{
    QList<T> out;
    QSet<QString> seen;
    for (const T &v : values) {
        const QString key = by(v);
        if (!seen.contains(key)) {
            seen.insert(key);
            out << v;
        }
    }
    return out;
}

} // namespace PanelFocus

// Stop buttons armed for a confirming second press.
namespace TwoStep {
inline constexpr double timeout = 3;
bool disarms(const std::optional<QString> &armedStop, const std::optional<QString> &focusMovedTo);
} // namespace TwoStep

// The sizes a Home widget kind offers, small to large.
QList<WidgetSize> offeredSizes(HomeWidgetKind kind);
// The next size in the kind's cycle; a size the kind does not offer gives its first.
WidgetSize nextSize(HomeWidgetKind kind, WidgetSize after);

} // namespace quendle
