#include "WembrelCore/design/AdaptiveChips.h"

#include <algorithm>
#include <limits>

namespace quendle {

double AdaptiveChipMetrics::lines(int n) const
{
    if (n <= 0)
        return 0;
    return n * chip + (n - 1) * spacing;
}

namespace AdaptiveChips {

QList<QList<int>> lines(const QList<double> &widths, double available, double spacing)
{
    QList<QList<int>> out;
    QList<int> line;
    double w = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const double c = widths[i];
        if (line.isEmpty()) {
            line.append(int(i));
            w = c;
        } else if (w + spacing + c <= available) {
            line.append(int(i));
            w += spacing + c;
        } else {
            out.append(line);
            line = {int(i)};
            w = c;
        }
    }
    if (!line.isEmpty())
        out.append(line);
    return out;
}

namespace {

// The first k chips followed by the trailing chip, reported as index n.
QList<QList<int>> wrap(const QList<double> &widths, qsizetype k, std::optional<double> trailing, double available,
                       double spacing)
{
    QList<double> chips = widths.mid(0, k);
    if (trailing)
        chips.append(*trailing);
    QList<QList<int>> out = lines(chips, available, spacing);
    if (trailing && !out.isEmpty())
        out.last().last() = int(widths.size());
    return out;
}

} // namespace

AdaptiveChipLayout layout(const QList<double> &widths, std::optional<double> trailing, double available,
                          const AdaptiveChipMetrics &metrics, int collapsedLines, bool expanded, double budget)
{
    using Pill = AdaptiveFlatLayout::Pill;
    const qsizetype n = widths.size();
    const qsizetype allLines = wrap(widths, n, trailing, available, metrics.spacing).size();
    const bool fitsCollapsed = collapsedLines >= allLines;
    const qsizetype allowed = expanded ? std::numeric_limits<qsizetype>::max() : std::max(collapsedLines, 1);
    const double pillBlock = metrics.pillGap + AdaptiveMetrics::pill;

    qsizetype k = n;
    while (k > 0) {
        const auto candidate = wrap(widths, k, trailing, available, metrics.spacing);
        bool accepted = false;
        if (candidate.size() <= allowed) {
            const double height = metrics.lines(int(candidate.size()));
            if (k == n && fitsCollapsed)
                accepted = height <= budget;
            else
                accepted = height + pillBlock <= budget;
        }
        if (accepted || candidate.size() < 2 || k <= 1)
            break; // accepted, or nothing smaller to try: the layout may overflow
        --k;
    }

    AdaptiveChipLayout out;
    out.lines = wrap(widths, k, trailing, available, metrics.spacing);
    out.shown = int(k);
    out.hidden = int(n - k);
    // A collapsed flow that shows every chip (its last chip pushed the add
    // chip onto a line of its own) has nothing to expand: no "+0 more".
    const bool noPill = out.hidden == 0 && (fitsCollapsed || !expanded);
    if (expanded) {
        if (!noPill)
            out.pill = out.hidden <= 0 ? Pill::less() : Pill::lessCapped(out.hidden);
    } else if (!noPill) {
        out.pill = Pill::more(out.hidden);
    }
    out.height = metrics.lines(int(out.lines.size())) + (noPill ? 0 : pillBlock);
    out.overflows = out.height > budget;
    return out;
}

} // namespace AdaptiveChips

} // namespace quendle
