#include "WembrelCore/panel/SurfaceLayout.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

double floorTo4(double x) { return std::floor(x / 4) * 4; }

} // namespace

double PanelHeightLimit::maxHeight(double notchHeight, double visibleHeight)
{
    const double floorHeight = notchHeight + 32 + 40 + 96 + 12 + 48;
    const double preferred = notchHeight + 32 + 40 + 192 + 24 + 48;
    const double share = visibleHeight * visibleShare;
    return floorTo4(std::max(floorHeight, std::min(share, preferred)));
}

bool PanelHeightLimit::scrolls(double chrome, double content, double limit) { return chrome + content > limit; }

double AdaptiveHeightLimit::maxHeight(double notchHeight, double visibleHeight)
{
    return std::max(PanelHeightLimit::maxHeight(notchHeight, visibleHeight),
                    floorTo4(visibleHeight * PanelHeightLimit::visibleShare));
}

double AdaptiveHeightLimit::contentMax(double limit, double notchHeight, bool segmented)
{
    return std::max(0.0, limit - SurfaceLayout::chrome(notchHeight, segmented));
}

namespace SurfaceLayout {

double chrome(double notchHeight, bool segmented) { return notchHeight + 32 + (segmented ? 40 : 0); }

double panelHeight(double notchHeight, double contentHeight, bool segmented, double limit)
{
    return std::min(limit, chrome(notchHeight, segmented) + contentHeight);
}

double contentHeight(SurfaceSection section)
{
    using S = SurfaceSection;
    switch (section) {
    case S::runtime:
        return 312;
    case S::code:
    case S::toolbox:
    case S::clipboard:
    case S::notes:
        return 280;
    case S::ai:
    case S::keepAwake:
    case S::network:
        return 264;
    case S::shelf:
        return 200;
    case S::vitals:
        return 240;
    case S::audio:
        return 220;
    case S::maintenance:
        return 340;
    }
    return 280;
}

double fittedContentHeight(SurfaceSection section, double notchHeight, double limit)
{
    using S = SurfaceSection;
    const double natural = contentHeight(section);
    switch (section) {
    // These keep their height; the rest are cut to the room under the chrome.
    case S::ai:
    case S::shelf:
    case S::vitals:
    case S::network:
    case S::audio:
        return natural;
    default:
        return std::min(limit - (notchHeight + 72), natural);
    }
}

double sectionHeight(SurfaceSection section, double notchHeight, double limit, double extra)
{
    return std::max(extra, 0.0) + fittedContentHeight(section, notchHeight, limit);
}

double sectionHeight(SurfaceSection section, double notchHeight, double limit, double extra,
                     std::optional<double> adaptive)
{
    if (isAdaptive(section) && adaptive)
        return std::max(extra, 0.0) + *adaptive;
    return sectionHeight(section, notchHeight, limit, extra);
}

double detailContentHeight(const QString &detailID, int zoneCount)
{
    if (detailID == u"worldClock")
        return WorldClockMetrics::contentHeight(zoneCount);
    static const QHash<QString, double> heights{
        {QStringLiteral("media"), 200},
        {QStringLiteral("weather"), 304},
        {QStringLiteral("camera"), 300},
        {QStringLiteral("dockEditor"), 264},
        {QStringLiteral("keepAwake.rules"), 292},
        {QStringLiteral("keepAwake.radar"), 340},
        {QStringLiteral("keepAwake.helper"), 364},
        {QStringLiteral("audio.rules"), 236},
        {QStringLiteral("cleaning"), 212},
        {QStringLiteral("clipboard.snippet"), 300},
    };
    return heights.value(detailID, 400);
}

double fittedDetailHeight(const QString &detailID, double notchHeight, double limit, int zoneCount)
{
    const double natural = detailContentHeight(detailID, zoneCount);
    if (detailID == u"inbox" || detailID == u"calendar" || detailID == u"messages")
        return std::min(natural, limit - (notchHeight + 32));
    return natural;
}

double detailHeight(const QString &detailID, double notchHeight, double limit, int zoneCount,
                    std::optional<double> adaptive)
{
    if (adaptive)
        return *adaptive;
    return fittedDetailHeight(detailID, notchHeight, limit, zoneCount);
}

int WorldClockMetrics::rows(int zoneCount) { return zoneCount <= perRow ? 1 : 2; }

bool WorldClockMetrics::scrolls(int zoneCount) { return zoneCount >= 7; }

double WorldClockMetrics::contentHeight(int zoneCount)
{
    const int r = rows(zoneCount);
    return 104 + card * r + gap * (r - 1);
}

} // namespace SurfaceLayout
} // namespace quendle
