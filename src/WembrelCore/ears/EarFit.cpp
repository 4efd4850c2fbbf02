#include "WembrelCore/ears/EarFit.h"

#include "WembrelCore/notch/RectEdges.h"

#include <algorithm>
#include <cmath>

namespace quendle::EarFit {

using namespace RectEdges;

namespace {

constexpr double menuBarBand = 44;

bool inBand(const QRectF &f, const QRectF &s)
{
    const double x = midX(f);
    const double y = midY(f);
    return minX(s) <= x && x <= maxX(s) && maxY(s) - menuBarBand <= y && y <= maxY(s);
}

// QRectF's == is fuzzy; screens are told apart exactly.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

std::optional<QRectF> sourceScreen(const QRectF &f, const QList<QRectF> &screens, const QRectF &target)
{
    for (const QRectF &s : screens) {
        if (!sameRect(s, target) && inBand(f, s))
            return s;
    }
    return std::nullopt;
}

double nonNegative(double x) { return x > 0 ? x : 0; } // NaN becomes 0 too

QString whole(double x) { return QString::number(static_cast<qint64>(std::trunc(x))); }

} // namespace

MenuBarGaps gaps(const QList<QRectF> &frames, const QRectF &notch, const QRectF &screen,
                 const std::optional<QString> &app)
{
    double leftEdge = minX(screen);
    double rightEdge = maxX(screen);
    bool anyLeft = false;
    bool anyRight = false;
    for (const QRectF &f : frames) {
        if (!(f.width() > 0 && f.height() > 0))
            continue;
        const double x = midX(f);
        const double y = midY(f);
        if (!(minY(notch) <= y && y <= maxY(notch)) || !(minX(screen) <= x && x <= maxX(screen)))
            continue;
        if (x < minX(notch)) {
            leftEdge = anyLeft ? std::max(leftEdge, maxX(f)) : maxX(f);
            anyLeft = true;
        } else if (x > maxX(notch)) {
            rightEdge = anyRight ? std::min(rightEdge, minX(f)) : minX(f);
            anyRight = true;
        }
    }
    return MenuBarGaps{nonNegative(minX(notch) - leftEdge), nonNegative(rightEdge - maxX(notch)), app};
}

QList<QRectF> menusOnScreen(const QList<QRectF> &frames, const QList<QRectF> &screens, const QRectF &target,
                            const QRectF &notch)
{
    QList<QRectF> sorted = frames;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QRectF &a, const QRectF &b) { return minX(a) < minX(b); });

    QList<QRectF> out;
    out.reserve(sorted.size());
    double shift = 0;
    bool decided = false;
    for (const QRectF &f : sorted) {
        if (inBand(f, target)) {
            out << f;
            continue;
        }
        const auto s = sourceScreen(f, screens, target);
        if (!s) {
            out << f;
            continue;
        }
        const double x0 = minX(target) + (minX(f) - minX(*s));
        const double y = midY(notch) - f.height() * 0.5;
        double used = shift;
        if (!decided) {
            if (x0 + f.width() > minX(notch)) {
                shift = maxX(notch) - x0;
                decided = true;
                used = shift;
            } else {
                used = 0;
            }
        }
        out << QRectF(x0 + used, y, f.width(), f.height());
    }
    return out;
}

QList<QRectF> extrasOnScreen(const QList<QRectF> &frames, const QList<QRectF> &screens, const QRectF &target,
                             const QRectF &notch)
{
    QList<QRectF> out;
    out.reserve(frames.size());
    for (const QRectF &f : frames) {
        if (inBand(f, target)) {
            out << f;
            continue;
        }
        const auto s = sourceScreen(f, screens, target);
        if (!s) {
            out << f;
            continue;
        }
        const double x = std::max(maxX(notch), maxX(target) + (minX(f) - maxX(*s)));
        out << QRectF(x, midY(notch) - f.height() * 0.5, f.width(), f.height());
    }
    return out;
}

QRectF appKitRect(const QRectF &fromAX, double primaryMaxY)
{
    return QRectF(fromAX.x(), primaryMaxY - fromAX.y() - fromAX.height(), fromAX.width(), fromAX.height());
}

QList<QRectF> merge(const std::optional<QList<QRectF>> &previous, const QList<QRectF> &scanned, bool complete)
{
    if (complete || !previous)
        return scanned;
    return *previous;
}

std::optional<MenuBarScanPlan> plan(MenuBarScanEvent event, const std::optional<QDateTime> &extrasScannedAt,
                                    const QDateTime &now)
{
    switch (event) {
    case MenuBarScanEvent::appActivated:
        return MenuBarScanPlan{true, false, activationDebounce};
    case MenuBarScanEvent::appLaunchedOrQuit:
        return MenuBarScanPlan{true, true, launchDelay};
    case MenuBarScanEvent::screenChanged:
    case MenuBarScanEvent::enabled:
        return MenuBarScanPlan{true, true, 0};
    case MenuBarScanEvent::earsWillShow:
        if (!extrasScannedAt || double(extrasScannedAt->msecsTo(now)) / 1000.0 > extrasMaxAge)
            return MenuBarScanPlan{false, true, 0};
        return std::nullopt;
    }
    return std::nullopt;
}

EarFitResult resolve(const MenuBarGaps &g, double maximum)
{
    double w = std::floor(std::min(g.left, g.right) - margin);
    w = std::min(maximum, w);
    if (!(w >= minimum))
        return EarFitResult::hidden();
    return EarFitResult::ofWidth(w);
}

QString summary(const EarFitResult &result, const MenuBarGaps &g)
{
    QString line = result.isHidden() ? QStringLiteral("Hidden") : whole(result.width()) + QStringLiteral(" pt");
    line += QStringLiteral(" \u00B7 ");
    line += g.app.value_or(QStringLiteral("The menu bar"));
    line += QStringLiteral(" leaves ") + whole(std::min(g.left, g.right)) + QStringLiteral(" pt on the ");
    // The tighter side; a tie names the right.
    line += g.right > g.left ? QStringLiteral("left") : QStringLiteral("right");
    return line;
}

double lyricExtra(const std::optional<MenuBarGaps> &g, double earWidth)
{
    if (!g)
        return 0;
    const double room = std::floor(g->right - margin);
    if (room >= lyricEar)
        return std::max(lyricEar - earWidth, 0.0);
    if (room < lyricMinimum)
        return 0;
    return std::max(room - earWidth, 0.0);
}

bool dual(bool on, bool hidden, double width) { return on && !hidden && width >= smallForm; }

} // namespace quendle::EarFit
