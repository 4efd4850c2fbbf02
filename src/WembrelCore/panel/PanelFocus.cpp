#include "WembrelCore/panel/PanelFocus.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace quendle {

namespace PanelFocus {

namespace {

QList<Item> readingOrder(const QList<Item> &items)
{
    QList<Item> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item &a, const Item &b) {
        if (a.slot.row != b.slot.row)
            return a.slot.row < b.slot.row;
        return a.slot.column < b.slot.column;
    });
    return sorted;
}

QStringList ids(const QList<Item> &items)
{
    QStringList out;
    for (const Item &i : items)
        out << i.id;
    return out;
}

bool overlaps(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }

// The nearest item in a direction: smallest gap, then offset, then reading order.
std::optional<QString> spatial(const Item &focused, Move move, const QList<Item> &sorted)
{
    const auto &f = focused.slot;
    std::optional<QString> best;
    int bestGap = 0;
    int bestOffset = 0;
    for (const Item &item : sorted) {
        if (item.id == focused.id)
            continue;
        const auto &o = item.slot;
        int gap = 0;
        int offset = 0;
        bool candidate = false;
        switch (move) {
        case Move::up:
            candidate = o.row + o.rows <= f.row && overlaps(f.column, f.columns, o.column, o.columns);
            gap = f.row - (o.row + o.rows);
            offset = std::abs(o.column - f.column);
            break;
        case Move::down:
            candidate = o.row >= f.row + f.rows && overlaps(f.column, f.columns, o.column, o.columns);
            gap = o.row - (f.row + f.rows);
            offset = std::abs(o.column - f.column);
            break;
        case Move::left:
            candidate = o.column + o.columns <= f.column && overlaps(f.row, f.rows, o.row, o.rows);
            gap = f.column - (o.column + o.columns);
            offset = std::abs(o.row - f.row);
            break;
        case Move::right:
            candidate = o.column >= f.column + f.columns && overlaps(f.row, f.rows, o.row, o.rows);
            gap = o.column - (f.column + f.columns);
            offset = std::abs(o.row - f.row);
            break;
        default:
            break;
        }
        if (!candidate)
            continue;
        // Strictly better only, so earlier ones in reading order win ties.
        if (!best || gap < bestGap || (gap == bestGap && offset < bestOffset)) {
            best = item.id;
            bestGap = gap;
            bestOffset = offset;
        }
    }
    return best;
}

} // namespace

QList<Item> list(const QStringList &idList, int startRow)
{
    QList<Item> out;
    for (qsizetype k = 0; k < idList.size(); ++k)
        out << Item{idList.at(k), HomeCanvas::Slot{0, startRow + int(k), 1, 1}};
    return out;
}

HomeCanvas::Slot stacked(const HomeCanvas::Slot &slot, int tool)
{
    HomeCanvas::Slot out = slot;
    out.row += tool * stackStride;
    return out;
}

QStringList order(const QList<Item> &items) { return ids(readingOrder(items)); }

std::optional<QString> first(const QList<Item> &items)
{
    const QList<Item> sorted = readingOrder(items);
    for (const Item &i : sorted) {
        if (i.slot.row >= 0)
            return i.id;
    }
    if (sorted.isEmpty())
        return std::nullopt;
    return sorted.first().id;
}

QList<Item> unique(const QList<Item> &items)
{
    return unique<Item>(items, [](const Item &i) { return i.id; });
}

QList<RotorEntry> rotor(const QList<LabelledItem> &entries, const QString &fallback)
{
    QHash<QString, std::optional<QString>> labels;
    QList<Item> items;
    for (const LabelledItem &e : entries) {
        if (!labels.contains(e.item.id))
            labels.insert(e.item.id, e.label);
        items << e.item;
    }
    QList<RotorEntry> out;
    int n = 0;
    for (const Item &item : readingOrder(unique(items))) {
        ++n;
        const std::optional<QString> label = labels.value(item.id);
        out << RotorEntry{item.id, label && !label->isEmpty() ? *label : fallback + QLatin1Char(' ') + QString::number(n)};
    }
    return out;
}

std::optional<QString> afterRemoval(const QString &of, const QList<Item> &items, const QSet<QString> &removable)
{
    QStringList candidates;
    for (const QString &id : order(items)) {
        if (removable.contains(id) || id == of)
            candidates << id;
    }
    const qsizetype at = candidates.indexOf(of);
    if (at < 0 || candidates.size() == 1)
        return std::nullopt;
    if (at + 1 < candidates.size())
        return candidates.at(at + 1);
    return candidates.at(at - 1);
}

std::optional<QString> target(const std::optional<QString> &from, Move move, const QList<Item> &items)
{
    const QList<Item> sorted = readingOrder(items);
    if (sorted.isEmpty())
        return std::nullopt;
    const QStringList idList = ids(sorted);
    const qsizetype at = from ? idList.indexOf(*from) : -1;
    if (at < 0)
        return move == Move::previous ? std::optional<QString>(idList.last()) : first(items);

    switch (move) {
    case Move::next:
        return idList.at((at + 1) % idList.size());
    case Move::previous:
        return idList.at((at - 1 + idList.size()) % idList.size());
    default:
        return spatial(sorted.at(at), move, sorted).value_or(*from);
    }
}

bool WrapToEnd::moved(const std::optional<QString> &from, Move move, const QList<Item> &items, const QDateTime &now)
{
    if (move == Move::previous && !items.isEmpty()) {
        const QStringList idList = order(items);
        if (!from || !idList.contains(*from) || idList.first() == *from) {
            until = now.addMSecs(qint64(window * 1000));
            return true;
        }
    }
    until.reset();
    return false;
}

std::optional<QString> WrapToEnd::target(const std::optional<QString> &focused, const QList<Item> &items,
                                         const QDateTime &now) const
{
    if (!until || !(now < *until) || items.isEmpty())
        return std::nullopt;
    const QString last = order(items).last();
    if (focused == last)
        return std::nullopt;
    return last;
}

} // namespace PanelFocus

bool TwoStep::disarms(const std::optional<QString> &armedStop, const std::optional<QString> &focusMovedTo)
{
    if (!armedStop)
        return false;
    if (!focusMovedTo)
        return true;
    return *focusMovedTo != *armedStop;
}

QList<WidgetSize> offeredSizes(HomeWidgetKind kind)
{
    using K = HomeWidgetKind;
    using S = WidgetSize;
    switch (kind) {
    case K::focus:
    case K::keepAwake:
    case K::shelf:
    case K::audio:
    case K::batteries:
    case K::network:
    case K::shortcuts:
        return {S::small, S::medium};
    case K::scratchpad:
        return {S::medium, S::large};
    default:
        return {S::small, S::medium, S::large};
    }
}

WidgetSize nextSize(HomeWidgetKind kind, WidgetSize after)
{
    const QList<WidgetSize> sizes = offeredSizes(kind);
    const qsizetype at = sizes.indexOf(after);
    if (at < 0)
        return sizes.first();
    return sizes.at((at + 1) % sizes.size());
}

} // namespace quendle
