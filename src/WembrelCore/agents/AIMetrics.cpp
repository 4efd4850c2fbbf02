#include "WembrelCore/agents/AIMetrics.h"

#include <algorithm>

namespace quendle {

namespace {

using Pill = AdaptiveFlatLayout::Pill;

// A block of an eyebrow and n rows with separators.
double block(int n)
{
    return 24 + 48.0 * n + (n - 1);
}

struct Fitted {
    double card = 0;
    bool scrolls = false;
    bool folded = false;
    double height = 0;
};

// Unfolded when everything fits, folded when that is enough, else folded with
// the card cut (never below 72 points).
Fitted foldThenScroll(double unfoldedTop, double over, double card, double budget)
{
    constexpr double tail = 12 + 16; // gap and footer
    Fitted out;
    double usedTop = unfoldedTop;
    out.card = card;
    if (budget >= unfoldedTop + over + card + tail) {
        // full card, header kept
    } else if (budget >= 36 + over + card + tail) {
        out.folded = true;
        usedTop = 36;
    } else {
        out.folded = true;
        usedTop = 36;
        out.card = std::min(card, std::max(budget - 36 - over - tail, 72.0));
        out.scrolls = card > out.card;
    }
    out.height = usedTop + over + out.card + tail;
    return out;
}

} // namespace

namespace AIMetrics {

double limits(bool hasUsages)
{
    return hasUsages ? limitsCard : hint;
}

double top(bool hasUsages, bool folded)
{
    if (folded)
        return 36;
    return 36 + limits(hasUsages) + gap;
}

double usageHeight(bool hasUsages)
{
    return usage + top(hasUsages, false);
}

double card(int needs, int working, int finished)
{
    double out = 0;
    int blocks = 0;
    for (int n : {needs, working, finished}) {
        if (n > 0) {
            out += block(n);
            ++blocks;
        }
    }
    if (blocks == 0)
        return quiet;
    return out + (blocks - 1);
}

double restartCard(int rows)
{
    if (rows <= 0)
        return 0;
    return restartHeader + row * rows + (rows - 1);
}

double restartBlock(int rows)
{
    return rows <= 0 ? 0 : restartCard(rows) + gap;
}

std::optional<QString> SessionsLayout::pillTitle() const
{
    if (!pill)
        return std::nullopt;
    switch (pill->kind) {
    case Pill::Kind::more:
        if (hiddenActive == 0)
            return QStringLiteral("%1 finished today").arg(hiddenFinished);
        return QStringLiteral("+%1 more").arg(pill->count);
    case Pill::Kind::moreCaption: return QStringLiteral("+%1 more").arg(pill->count);
    case Pill::Kind::less:
    case Pill::Kind::lessCapped: return QStringLiteral("Show less");
    }
    return std::nullopt;
}

SessionsLayout sessions(int needs, int working, int finished, bool expanded, bool hasUsages, double above,
                        double budget)
{
    const int N = needs, W = working, F = finished;
    const double head = top(hasUsages, false) + above;
    const double foldedHead = above + 36;
    SessionsLayout out;
    if (N + W + F == 0) {
        out.card = empty;
        out.height = head + empty;
        out.overflows = out.height > budget;
        return out;
    }

    // Collapsed: needs and working rows, working rows given up first.
    int n = N, w = W;
    const auto hidden = [&] { return (N - n) + (W - w) + F; };
    const auto shrink = [&] {
        if (w > 0)
            --w;
        else
            --n;
    };
    while (head + card(n, w, 0) + (hidden() > 0 ? pillBlock : 0) > budget) {
        if (n + w < 2)
            break;
        shrink();
    }

    // Leave room to reveal one more row when even the expanded list would not fit.
    if (hidden() > 0 && foldedHead + card(N, W, F) + pillBlock > budget) {
        const double room = budget - foldedHead - pillBlock;
        const auto step = [&] { return (n < N || (w > 0 && w < W)) ? 49.0 : 73.0; };
        while (card(n, w, 0) + step() > room) {
            if (n + w < 2)
                break;
            shrink();
        }
    }

    if (expanded && hidden() > 0) {
        out.needs = N;
        out.working = W;
        out.finished = F;
        out.pill = Pill::less();
        out.folded = true;
        if (foldedHead + card(N, W, F) + pillBlock <= budget) {
            out.card = card(N, W, F);
            out.visibleRows = N + W + F;
        } else {
            const double room = budget - foldedHead - pillBlock;
            double bottom = 0;
            int counted = 0;
            bool done = false;
            for (int count : {N, W, F}) {
                if (count <= 0 || done)
                    continue;
                const double start = bottom + (bottom > 0 ? 1 : 0) + 24;
                for (int j = 0; j < count; ++j) {
                    const double next = j == 0 ? start + 48 : bottom + 49;
                    if (next > room) {
                        done = true;
                        break;
                    }
                    bottom = next;
                    ++counted;
                }
            }
            if (card(n, w, 0) > bottom) {
                out.card = card(n, w, 0);
                out.visibleRows = n + w;
            } else {
                out.card = bottom;
                out.visibleRows = counted;
            }
            out.scrolls = true;
        }
        out.height = foldedHead + out.card + pillBlock;
        out.overflows = out.height > budget;
        return out;
    }

    // Finished sessions never show collapsed; the pill then reads "4 finished today".
    out.needs = n;
    out.working = w;
    out.hiddenActive = (N - n) + (W - w);
    out.hiddenFinished = F;
    if (out.hiddenActive + F > 0)
        out.pill = Pill::more(out.hiddenActive + F);
    out.card = card(n, w, 0);
    out.height = head + out.card + (out.pill ? pillBlock : 0);
    out.visibleRows = n + w;
    out.overflows = out.height > budget;
    return out;
}

RuntimeMetrics::FlatLayout needsYou(int count, bool hasUsages, double budget)
{
    return RuntimeMetrics::flat(count, row, top(hasUsages, false), empty, budget);
}

double historyCard(const QList<int> &groups)
{
    double out = 0;
    int blocks = 0;
    for (int g : groups) {
        if (g > 0) {
            out += block(g);
            ++blocks;
        }
    }
    return blocks == 0 ? empty : out + (blocks - 1);
}

HistoryLayout history(const QList<int> &groups, bool older, double budget)
{
    const double b = older ? pillBlock : 0;
    const double full = historyCard(groups);
    const bool anyRows = std::any_of(groups.cbegin(), groups.cend(), [](int g) { return g > 0; });
    HistoryLayout out;
    out.card = anyRows ? std::min(full, std::max(budget - 78 - b, 72.0)) : full;
    out.scrolls = full > out.card;
    out.pill = older;
    out.height = b + 78 + out.card;
    return out;
}

} // namespace AIMetrics

namespace AISetupMetrics {

Layout layout(std::optional<int> issues, bool showAll, bool hasUsages, double budget)
{
    double gridBlock = 48;
    if (issues && *issues == 0)
        gridBlock = hero + grid + 12;
    else if (issues && showAll)
        gridBlock = grid;
    const int n = issues.value_or(0);
    const double card = n > 0 ? block(n) : 0;
    const double over = gridBlock + (n > 0 ? 12 : 0);
    const Fitted f = foldThenScroll(AIMetrics::top(hasUsages, false), over, card, budget);
    return {f.card, f.scrolls, f.folded, f.height};
}

double list(int rows)
{
    const int n = std::max(rows, 1);
    return 52 + 44.0 * n + (n - 1);
}

double diff(int lines)
{
    return diffLine * std::clamp(lines, 1, maxDiffLines) + 14;
}

double review(int lines)
{
    return diffLine * std::clamp(lines, 1, maxDiffLines) + 238;
}

} // namespace AISetupMetrics

namespace AICleanupMetrics {

double card(const Content &content)
{
    switch (content.kind) {
    case Content::Kind::list: {
        double out = 0;
        int blocks = 0;
        for (int n : {content.first, content.second}) {
            if (n > 0) {
                out += block(n);
                ++blocks;
            }
        }
        return blocks == 0 ? 0 : out + (blocks - 1);
    }
    case Content::Kind::done: return content.first >= 1 ? block(content.first) : 0; // failures do not count
    case Content::Kind::scanning: return 48;
    case Content::Kind::empty: return 64;
    }
    return 0;
}

Layout layout(const Content &content, bool hasUsages, double budget)
{
    const double c = card(content);
    double over = 0;
    if (content.kind == Content::Kind::list || content.kind == Content::Kind::done)
        over = c > 0 ? hero + 12 : hero;
    const Fitted f = foldThenScroll(AIMetrics::top(hasUsages, false), over, c, budget);
    return {f.card, f.scrolls, f.folded, f.height};
}

double list(int rows)
{
    const int n = std::max(rows, 1);
    return block(n) + 12 + 16;
}

} // namespace AICleanupMetrics

namespace AIDetailMetrics {

int rows(int recent)
{
    return std::clamp(recent, 1, maxRows);
}

double height(int recent)
{
    return 122 + 37.0 * rows(recent);
}

} // namespace AIDetailMetrics

} // namespace quendle
