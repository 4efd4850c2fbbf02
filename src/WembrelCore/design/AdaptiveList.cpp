#include "WembrelCore/design/AdaptiveList.h"

#include <algorithm>
#include <numeric>

namespace quendle {

double AdaptiveRowMetrics::rows(int n) const
{
    if (n <= 0)
        return 0;
    return lead + n * row + (n - 1) * spacing;
}

double AdaptiveRowMetrics::viewport(int n) const
{
    if (n <= 0)
        return 0;
    return std::max(n * row + (n - 1) * spacing, 0.0);
}

QString AdaptiveFlatLayout::Pill::title() const
{
    switch (kind) {
    case Kind::more:
    case Kind::moreCaption: return QStringLiteral("+%1 more").arg(count);
    case Kind::lessCapped:
    case Kind::less: return QStringLiteral("Show less");
    }
    return {};
}

std::optional<QString> AdaptiveFlatLayout::Pill::note() const
{
    if (kind == Kind::lessCapped)
        return QStringLiteral("+%1 more").arg(count);
    return std::nullopt;
}

QString AdaptiveFlatLayout::Pill::spoken() const
{
    switch (kind) {
    case Kind::more: return QStringLiteral("Show %1 more").arg(count);
    case Kind::moreCaption: return QStringLiteral("%1 more not shown").arg(count);
    case Kind::lessCapped:
    case Kind::less: return QStringLiteral("Show less");
    }
    return {};
}

namespace AdaptiveList {

namespace {

using Kind = AdaptiveRequest::Toggle::Kind;
using Pill = AdaptiveFlatLayout::Pill;

bool isExpandedPill(const AdaptiveRequest &r)
{
    return r.toggle.kind == Kind::pill && r.toggle.expanded;
}

int wanted(const AdaptiveRequest &r)
{
    if (r.toggle.kind == Kind::pill && !r.toggle.expanded)
        return std::min(r.toggle.collapsed, r.count);
    return r.count;
}

bool hasPill(const AdaptiveRequest &r, int shown)
{
    if (r.toggle.kind == Kind::pill)
        return !(shown == r.count && r.toggle.collapsed >= r.count);
    if (shown > 0 && shown < r.count && r.scrollsWhenCut)
        return false;
    if (shown >= r.count)
        return false;
    if (shown <= 0 && r.floor <= 0)
        return false; // left out entirely
    return true;
}

double heightOf(const AdaptiveRequest &r, int shown)
{
    if (r.count == 0)
        return r.fixed;
    return r.fixed + (shown > 0 ? r.metrics.rows(shown) : 0) + (hasPill(r, shown) ? r.metrics.pillBlock() : 0);
}

double totalOf(const QList<AdaptiveRequest> &requests, const std::vector<int> &shown)
{
    double total = 0;
    for (qsizetype i = 0; i < requests.size(); ++i)
        total += heightOf(requests[i], shown[std::size_t(i)]);
    return total;
}

AdaptiveFlatLayout layoutOf(const AdaptiveRequest &r, int shown, double total, double budget)
{
    if (r.count == 0)
        return AdaptiveFlatLayout::empty();
    AdaptiveFlatLayout out;
    out.shown = shown;
    out.hidden = r.count - shown;
    if (r.toggle.kind == Kind::caption) {
        if (r.scrollsWhenCut && shown > 0 && shown < r.count)
            out.scrolls = true;
        else if (out.hidden > 0 && (shown > 0 || r.floor > 0))
            out.pill = Pill::moreCaption(out.hidden);
    } else if (r.toggle.expanded) {
        if (out.hidden != 0 || r.count > r.toggle.collapsed) {
            out.pill = Pill::less();
            out.scrolls = out.hidden > 0 && shown > 0;
        }
    } else if (out.hidden > 0) {
        out.pill = Pill::more(out.hidden);
    }
    out.height = (shown > 0 ? r.metrics.rows(shown) : 0) + (out.pill ? r.metrics.pillBlock() : 0);
    out.overflows = total > budget;
    return out;
}

} // namespace

AdaptiveAllocation allocate(const QList<AdaptiveRequest> &requests, double budget)
{
    const std::size_t n = std::size_t(requests.size());
    std::vector<int> shown(n);
    for (std::size_t i = 0; i < n; ++i)
        shown[i] = std::min(std::max(requests[qsizetype(i)].floor, 0), wanted(requests[qsizetype(i)]));

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const AdaptiveRequest &ra = requests[qsizetype(a)], &rb = requests[qsizetype(b)];
        if (ra.priority != rb.priority)
            return ra.priority > rb.priority;
        return isExpandedPill(ra) && !isExpandedPill(rb);
    });

    if (budget >= totalOf(requests, shown)) {
        // Every list gets a first row where it fits, before any list grows.
        for (std::size_t i : order) {
            if (shown[i] == 0 && wanted(requests[qsizetype(i)]) >= 1) {
                shown[i] = 1;
                if (totalOf(requests, shown) > budget)
                    shown[i] = 0;
            }
        }
        for (std::size_t i : order) {
            const int want = wanted(requests[qsizetype(i)]);
            while (shown[i] < want) {
                ++shown[i];
                if (totalOf(requests, shown) > budget) {
                    --shown[i];
                    break;
                }
            }
        }
    }

    AdaptiveAllocation out;
    out.height = totalOf(requests, shown);
    out.overflows = out.height > budget;
    out.layouts.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i)
        out.layouts.append(layoutOf(requests[qsizetype(i)], shown[i], out.height, budget));
    return out;
}

AdaptiveFlatLayout flat(int count, int collapsed, bool expanded, double budget, const AdaptiveRowMetrics &metrics)
{
    const AdaptiveRequest request(count, AdaptiveRequest::Toggle::pill(collapsed, expanded), metrics, 0, 1, 0);
    return allocate({request}, budget).layouts.first();
}

AdaptiveGroupedLayout grouped(const QList<AdaptiveGroupInput> &groups, double budget, const AdaptiveGroupMetrics &metrics)
{
    const AdaptiveRowMetrics rowMetrics{metrics.row, metrics.separator, metrics.spacing, metrics.spacing};
    QList<AdaptiveRequest> requests;
    requests.reserve(groups.size());
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const AdaptiveGroupInput &g = groups[i];
        const double fixed = i == 0 ? metrics.header : metrics.header + metrics.spacing;
        requests.append(AdaptiveRequest(g.open ? g.count : 0, AdaptiveRequest::Toggle::caption(), rowMetrics, fixed,
                                        0, g.priority));
    }
    const AdaptiveAllocation allocation = allocate(requests, budget);

    AdaptiveGroupedLayout out;
    out.height = allocation.height;
    out.overflows = allocation.overflows;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const AdaptiveGroupInput &g = groups[i];
        const AdaptiveFlatLayout &l = allocation.layouts[i];
        out.groups.append({g.id, g.count, g.open, l.shown, g.open ? l.hidden : 0, l.pill});
    }
    return out;
}

} // namespace AdaptiveList

namespace AdaptiveGroupText {

QString header(const QString &title, int count)
{
    return title + QStringLiteral(" · ") + QString::number(count);
}

QString spoken(const QString &title, int count, bool open)
{
    return title + QStringLiteral(", ") + QString::number(count) + QStringLiteral(", ")
        + (open ? QStringLiteral("open") : QStringLiteral("closed"));
}

} // namespace AdaptiveGroupText

} // namespace quendle
