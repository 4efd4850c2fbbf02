#include "WembrelCore/keepawake/KeepAwakeMetrics.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

double metricsRoundUp(double value) { return std::ceil(value / 4.0) * 4.0; }
double metricsRoundDown(double value) { return std::floor(value / 4.0) * 4.0; }

double radarHeight(int m, int o)
{
    const double mineCard = (m > 0 ? KeepAwakeMetrics::row * m : KeepAwakeMetrics::emptyRow)
        + KeepAwakeMetrics::cardHeader + 64 + KeepAwakeMetrics::detailPadding;
    const double otherCard = o > 0 ? KeepAwakeMetrics::row * o + KeepAwakeMetrics::cardHeader : KeepAwakeMetrics::statusRow;
    return metricsRoundUp(mineCard + otherCard + KeepAwakeMetrics::gap + KeepAwakeMetrics::footnote);
}

} // namespace

double KeepAwakeMetrics::height(const Layout &l)
{
    double sum = 0;
    int count = 0;
    const auto add = [&](bool shown, double h) {
        if (shown) {
            sum += h;
            ++count;
        }
    };
    add(l.quickTimer, quickTimer);
    add(true, hero);
    add(l.recapRows > 0, l.recapRows * recapRow + 2 * recapPad);
    add(l.flow, flow);
    add(l.choice, choice);
    add(l.helperCard, helperCard);
    add(l.holderRows > 0, l.holderRows * row + cardHeader);
    add(l.keepNow, keepNow);
    add(l.safety, safety);
    return metricsRoundUp(sum + gap * (count - 1));
}

KeepAwakeMetrics::Layout KeepAwakeMetrics::layout(const Mode &mode, bool helperCardShown, double budget, bool quickTimerShown)
{
    const double limit = metricsRoundDown(budget);
    Layout l;
    l.safety = true;
    l.quickTimer = quickTimerShown;
    int holdingCount = 0;
    if (const auto *h = std::get_if<Mode::Holding>(&mode.value)) {
        holdingCount = std::max(h->holders, 0);
        l.choice = true;
        l.helperCard = helperCardShown;
        l.holderRows = std::max(h->holders, 1);
    } else if (const auto *r = std::get_if<Mode::Recap>(&mode.value)) {
        l.flow = !quickTimerShown;
        l.recapRows = std::clamp(r->rows, 1, 4);
    } else {
        const bool idle = std::holds_alternative<Mode::Idle>(mode.value);
        l.flow = !quickTimerShown && !helperCardShown;
        l.choice = true;
        l.helperCard = helperCardShown;
        l.keepNow = idle;
    }

    while (height(l) > limit) {
        if (l.flow && l.recapRows == 0)
            l.flow = false;
        else if (l.holderRows >= 2)
            --l.holderRows;
        else if (l.recapRows >= 2)
            --l.recapRows;
        else if (l.safety)
            l.safety = false;
        else if (l.flow)
            l.flow = false;
        else if (l.choice)
            l.choice = false;
        else {
            l.overflows = true;
            break;
        }
    }
    l.hiddenHolders = std::max(0, holdingCount - l.holderRows);
    l.height = height(l);
    return l;
}

KeepAwakeMetrics::RadarLayout KeepAwakeMetrics::radar(int mine, int others, double budget)
{
    const double limit = metricsRoundDown(budget);
    int m = std::max(mine, 0);
    int o = std::max(others, 0);
    while (radarHeight(m, o) > limit && o > 1)
        --o;
    while (m > 1 && radarHeight(m, o) > limit)
        --m;
    while (radarHeight(m, o) > limit && o > 0)
        --o;
    const double h = radarHeight(m, o);
    return {m, o, std::max(0, std::max(others, 0) - o), h, h > limit};
}

} // namespace quendle
