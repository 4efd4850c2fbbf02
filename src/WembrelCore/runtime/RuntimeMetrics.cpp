#include "WembrelCore/runtime/RuntimeMetrics.h"

#include "WembrelCore/runtime/RuntimeText.h"

#include <algorithm>
#include <numeric>

namespace quendle {

namespace RuntimeMetrics {

namespace {

using Pill = AdaptiveFlatLayout::Pill;

int sum(const QList<int> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0);
}

bool isSingleRow(const QList<int> &r)
{
    return r.size() == 1 && r.first() == 1;
}

// Gives up one row at the end: the last group loses a row, or goes when it
// has only one.
void shrink(QList<int> &r)
{
    if (r.last() == 1)
        r.removeLast();
    else
        --r.last();
}

ListLayout fitGroups(const QList<int> &groups, bool expanded, double budget)
{
    QList<int> q;
    for (int g : groups) {
        if (g > 0)
            q.append(g);
    }
    const int total = sum(q);
    ListLayout out;
    if (q.isEmpty()) {
        out.card = empty;
        out.height = top + empty;
        out.overflows = budget < out.height;
        return out;
    }

    // Collapsed view: the first five rows in group order.
    QList<int> r;
    int remaining = collapsedRows;
    for (int g : q) {
        if (remaining <= 0)
            break;
        r.append(std::min(remaining, g));
        remaining -= r.last();
    }

    const auto cut = [&] { return sum(r) < total; };
    while (top + card(r) + (cut() ? pillBlock : 0) > budget) {
        if (isSingleRow(r))
            break;
        shrink(r);
    }

    // When even the whole list with its pill does not fit, leave room to
    // reveal one more row.
    if (cut() && budget < card(q) + 70) {
        const double room = budget - 70;
        const auto need = [&] {
            const bool lastCut = r.last() < q[r.size() - 1];
            return card(r) + (lastCut ? 49 : 79);
        };
        while (need() > room) {
            if (isSingleRow(r))
                break;
            shrink(r);
        }
    }

    if (expanded && cut()) {
        out.rows = q;
        out.pill = Pill::less();
        if (top + card(q) + pillBlock <= budget) {
            out.card = card(q);
            out.visibleRows = total;
        } else {
            // Count the rows whose bottom fits; a header goes with its first row.
            const double room = budget - 70;
            double bottom = 0, fitted = 0;
            int counted = 0;
            bool done = false;
            for (qsizetype g = 0; g < q.size() && !done; ++g) {
                for (int j = 0; j < q[g]; ++j) {
                    const double next = bottom + (j == 0 ? (g == 0 ? 30 : 31) + 48 : 49);
                    if (next > room) {
                        done = true;
                        break;
                    }
                    bottom = next;
                    fitted = next;
                    ++counted;
                }
            }
            if (card(r) > fitted) {
                out.card = card(r);
                out.visibleRows = sum(r);
            } else {
                out.card = fitted;
                out.visibleRows = counted;
            }
            out.scrolls = true;
        }
        out.height = top + out.card + pillBlock;
        out.overflows = out.height > budget;
        return out;
    }

    out.rows = r;
    out.hiddenRows = total - sum(r);
    out.hiddenGroups = int(q.size() - r.size());
    if (out.hiddenRows > 0)
        out.pill = Pill::more(out.hiddenGroups >= 1 ? out.hiddenGroups : out.hiddenRows);
    out.card = card(r);
    out.visibleRows = sum(r);
    out.height = top + out.card + (out.hiddenRows > 0 ? pillBlock : 0);
    out.overflows = out.height > budget;
    return out;
}

} // namespace

std::optional<QString> ListLayout::pillTitle() const
{
    if (!pill)
        return std::nullopt;
    switch (pill->kind) {
    case Pill::Kind::more: return RuntimeText::more(hiddenGroups, hiddenRows);
    case Pill::Kind::moreCaption: return QStringLiteral("+%1 more").arg(pill->count);
    case Pill::Kind::less:
    case Pill::Kind::lessCapped: return QStringLiteral("Show less");
    }
    return std::nullopt;
}

double groupHeight(int rows)
{
    return groupHeader + row * rows + std::max(rows - 1, 0) * separator;
}

double card(const QList<int> &groups)
{
    if (groups.isEmpty())
        return 0;
    double out = 0;
    for (int g : groups)
        out += groupHeight(g);
    return out + double(groups.size() - 1);
}

ListLayout list(const QList<int> &groups, bool expanded, double budget, double footer)
{
    ListLayout out = fitGroups(groups, expanded, budget - footer);
    out.height += footer;
    return out;
}

FlatLayout flat(int count, double rowHeight, double fixed, double emptyHeight, double budget)
{
    FlatLayout out;
    if (count < 1) {
        out.card = emptyHeight;
        out.height = fixed + emptyHeight;
        out.overflows = budget < out.height;
        return out;
    }
    const auto cardOf = [&](int n) { return n * rowHeight + (n - 1); };
    if (fixed + cardOf(count) <= budget) {
        out.card = cardOf(count);
        out.height = fixed + out.card;
        out.visibleRows = count;
        return out;
    }
    int h = 1;
    for (int n = count - 1; n >= 1; --n) {
        if (fixed + cardOf(n) <= budget) {
            h = n;
            break;
        }
    }
    out.card = cardOf(h);
    out.height = fixed + out.card;
    out.visibleRows = h;
    out.scrolls = true;
    out.overflows = budget < out.height;
    return out;
}

FlatLayout problems(int count, double budget)
{
    return flat(count, problemRow, top, empty, budget);
}

FlatLayout ports(int count, double budget)
{
    return flat(count, portRow, portsFixed, 0, budget);
}

} // namespace RuntimeMetrics

namespace RuntimeDetailMetrics {

double height(bool showsOutput)
{
    return padding + caption + gap + (showsOutput ? output : note) + gap + actions + padding;
}

} // namespace RuntimeDetailMetrics

} // namespace quendle
