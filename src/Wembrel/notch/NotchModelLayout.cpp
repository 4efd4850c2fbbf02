#include "Wembrel/notch/NotchModel.h"

#include "Wembrel/ears/MenuBarScanner.h"
#include "WembrelCore/home/HomeWidgetLayout.h"
#include "WembrelCore/hotkeys/HotkeyBinder.h"
#include "WembrelCore/ears/EarFit.h"
#include "WembrelCore/ears/EarWidth.h"
#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/panel/SurfaceLayout.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

constexpr double headerHeight = 32;
constexpr double tabStripHeight = 40;
constexpr double homeFrame = 8 + 48 + 12 + 16;
constexpr double homeCanvasCap = 204;
constexpr double homeCanvasEmpty = 160;
const QString mediaDetail = QStringLiteral("media");

double canvasHeight(int rows)
{
    return rows == 0 ? homeCanvasEmpty : rows * 96.0 + (rows - 1) * 12.0;
}

} // namespace

void NotchModel::setPanelLimits(double surfaceLimit, std::optional<double> homeLimit,
                                std::optional<double> adaptiveLimit)
{
    m_surfaceLimit = surfaceLimit;
    m_homeLimit = homeLimit.value_or(surfaceLimit);
    m_adaptiveLimit = std::max(adaptiveLimit.value_or(surfaceLimit), surfaceLimit);
    bumpAdaptiveRevision();
    const double largest = std::max({m_surfaceLimit, m_homeLimit, m_adaptiveLimit});
    setConfig([largest](NotchLayoutConfig &c) { c.maxPanelHeight = largest; });
    refreshLayout();
}

void NotchModel::refreshLayout()
{
    const double nH = m_metrics.notchSize.height();

    // 1. A card that describes another place goes.
    if (m_shortcutCard && !(*m_shortcutCard == shortcutContext())) {
        assign(m_shortcutCard, std::optional<ShortcutGuide::Context>(), &NotchModel::shortcutCardChanged);
        if (m_registersCardKeys)
            unbindEscape(QStringLiteral("shortcutCard.escape"));
    }

    // 2. Ear width, fitted into the menu bar when asked.
    const double preset = points(m_settings.value(Keys::earWidth));
    const FittedEarWidth fit = fittedEarWidth();
    setConfig([&](NotchLayoutConfig &c) {
        c.earWidth = fit.kind == FittedEarWidth::Kind::width ? fit.width : preset;
        c.earsHidden = fit.kind == FittedEarWidth::Kind::noRoom;
    });

    // 3. The lineup follows its inputs.
    const LineupInputs inputs = lineupInputs();
    if (!m_lastLineupInputs || !(*m_lastLineupInputs == inputs)) {
        m_lastLineupInputs = inputs;
        refreshLineup();
    }

    // 4. Extra room for a lyric line in the right ear.
    updateEarExtraRight();

    // 5. Width of the page on show.
    const double width = panelWidth(m_detail ? PanelContent::detailPage(*m_detail) : PanelContent::of(m_surface));

    // 6. Height of the page and of its content.
    double h = 0;
    bool scrolls = false;
    if (m_detail) {
        m_lastAdaptive = adaptiveDetailHeight(*m_detail);
        const double limit = m_lastAdaptive ? m_adaptiveLimit : m_surfaceLimit;
        const double c = detailHeight(*m_detail) + headerHeight + nH;
        h = std::min(limit, c);
        scrolls = limit < c;
    } else if (m_surface == Surface::home) {
        QList<WidgetSize> sizes;
        for (const auto &[kind, size] : visibleHomeWidgets())
            sizes.append(size);
        m_homeRows = HomeCanvas::rows(HomeCanvas::pack(sizes, 4));
        double q = canvasHeight(m_homeRows);
        if (m_homeGalleryOpen) {
            const auto offered = HomeEdit::gallery(m_settings.value(Keys::homeWidgets),
                                                   [this](HomeWidgetKind kind) { return homeWidgetAvailable(kind); });
            q = HomeGalleryMetrics::height(offered);
        }
        const double s = nH + homeFrame;
        const double c = s + q;
        if (q > homeCanvasCap)
            h = std::min(m_homeLimit, s + homeCanvasCap);
        else
            h = m_homeLimit >= c ? c : m_homeLimit;
        scrolls = c > h;
    } else {
        const auto shown = section(m_surface);
        double sectionHeight = 200;
        double limit = m_surfaceLimit;
        if (shown) {
            m_lastAdaptive = adaptiveSectionHeight(*shown);
            limit = m_lastAdaptive ? m_adaptiveLimit : m_surfaceLimit;
            sectionHeight = SurfaceLayout::sectionHeight(*shown, nH, m_surfaceLimit, 0, m_lastAdaptive);
        }
        const double c = sectionHeight + headerHeight + nH + tabStripHeight;
        h = std::min(limit, c);
        scrolls = limit < c;
    }

    // 7. Whether the content scrolls.
    assign(m_contentScrolls, scrolls, &NotchModel::contentScrollsChanged);

    // 8. Apply.
    applyPanelSize(width, h, nH);
}

double NotchModel::panelWidth(const PanelContent &content)
{
    const double minimum = m_metrics.notchSize.width() + 2 * m_config.earWidth;
    if (content.surface)
        return quendle::panelWidth(*content.surface, minimum);
    if (content.detail == mediaDetail)
        if (const auto w = quendle::panelWidth(m_settings.value(Keys::mediaSize), minimum))
            return *w;
    return quendle::panelWidth(Surface::dev, minimum);
}

std::optional<double> NotchModel::adaptiveDetailHeight(const QString &detailID)
{
    const auto provider = adaptiveDetails.constFind(detailID);
    if (provider == adaptiveDetails.constEnd() || !*provider)
        return std::nullopt;
    const double available = std::max(m_adaptiveLimit - (m_metrics.notchSize.height() + headerHeight), 0.0);
    return (*provider)(available);
}

std::optional<double> NotchModel::adaptiveSectionHeight(SurfaceSection section)
{
    const auto provider = adaptiveSections.constFind(section);
    if (provider == adaptiveSections.constEnd() || !*provider)
        return std::nullopt;
    const double available =
        std::max(m_adaptiveLimit - (m_metrics.notchSize.height() + headerHeight + tabStripHeight), 0.0);
    return (*provider)(available);
}

double NotchModel::detailHeight(const QString &detailID)
{
    const int zones = int(m_settings.value(Keys::worldClockZones).size());
    return SurfaceLayout::detailHeight(detailID, m_metrics.notchSize.height(), m_surfaceLimit, zones,
                                       adaptiveDetailHeight(detailID));
}

double NotchModel::contentHeight(const PanelContent &content)
{
    const double h = m_metrics.notchSize.height();
    if (content.isDetail()) {
        const double limit = adaptiveDetails.contains(content.detail) && adaptiveDetailHeight(content.detail)
                                 ? m_adaptiveLimit
                                 : m_surfaceLimit;
        return std::min(limit, h + headerHeight + detailHeight(content.detail));
    }
    if (*content.surface != Surface::home) {
        const auto shown = section(*content.surface);
        if (!shown)
            return std::min(m_surfaceLimit, h + headerHeight + tabStripHeight + 200);
        const auto adaptive = adaptiveSectionHeight(*shown);
        const double limit = adaptive ? m_adaptiveLimit : m_surfaceLimit;
        const double c = SurfaceLayout::sectionHeight(*shown, h, m_surfaceLimit, 0, adaptive);
        return std::min(limit, h + headerHeight + tabStripHeight + c);
    }
    QList<WidgetSize> sizes;
    for (const auto &[kind, size] : visibleHomeWidgets())
        sizes.append(size);
    const int rows = HomeCanvas::rows(HomeCanvas::pack(sizes, 4));
    double w = canvasHeight(rows);
    if (m_homeGalleryOpen)
        w = HomeGalleryMetrics::height(HomeEdit::gallery(
            m_settings.value(Keys::homeWidgets), [this](HomeWidgetKind kind) { return homeWidgetAvailable(kind); }));
    return std::min(m_homeLimit, h + homeFrame + std::min(w, homeCanvasCap));
}

void NotchModel::applyPanelSize(double width, double height, double notchHeight)
{
    // 1. The dock may stay off the media page.
    const bool dockHidden = m_detail == mediaDetail && !m_settings.value(Keys::mediaShowDock);
    if (dockHidden != m_config.dockHidden) {
        setConfig([dockHidden](NotchLayoutConfig &c) { c.dockHidden = dockHidden; });
        if (dockHidden)
            setOverflowOpen(false);
    }
    // 2. An open menu closes once nothing is left in it.
    if (m_overflowOpen && !dockLayout().showsOverflowItem())
        setOverflowOpen(false);
    // 3. Alert card size.
    const QSizeF alertSize = effectiveAlertCardSize() == AlertCardSize::regular
                                 ? QSizeF(560, notchHeight + 32 + 88)
                                 : QSizeF(400, notchHeight + 32 + 32);
    // 4. Room for the shortcut card.
    double h = height;
    if (m_shortcutCard) {
        const double card = shortcutCardHeight ? shortcutCardHeight(*m_shortcutCard) : 0;
        const double cap = std::max({m_surfaceLimit, m_adaptiveLimit, m_homeLimit});
        h = ShortcutCardMetrics::panelHeight(h, card, ShortcutCardMetrics::anchor(*m_shortcutCard), notchHeight, cap);
    }
    // 5 and 6.
    const QSizeF size(width, h);
    setConfig([&](NotchLayoutConfig &c) {
        c.alertSize = alertSize;
        c.panelSize = size;
    });
    assign(m_panelSize, size, &NotchModel::panelSizeChanged);
}

void NotchModel::updateEarExtraRight()
{
    double extra = 0;
    if (m_current && !m_second && m_settings.value(Keys::earFitMenuBar) && m_metrics.hasNotch && m_menuBar &&
        m_menuBar->gaps()) {
        const auto kind = m_current->right.kind;
        if (kind == EarContent::Kind::lyric || kind == EarContent::Kind::buds)
            extra = EarFit::lyricExtra(m_menuBar->gaps(), m_config.earWidth);
    }
    if (extra != m_config.earExtraRight)
        setConfig([extra](NotchLayoutConfig &c) { c.earExtraRight = extra; });
}

NotchModel::LineupInputs NotchModel::lineupInputs()
{
    LineupInputs inputs;
    inputs.dual = EarFit::dual(m_settings.value(Keys::dualEars), m_config.earsHidden, m_config.earWidth);
    inputs.front = MusicFront{m_settings.value(Keys::musicInFront), int(m_settings.value(Keys::otherActivityGlance))};
    return inputs;
}

void NotchModel::toggleDisclosure(AdaptiveListID list)
{
    m_disclosure.toggle(list);
    emit disclosureChanged();
    bumpAdaptiveRevision();
    refreshLayout();
}

void NotchModel::adaptiveContentChanged()
{
    std::optional<double> height;
    if (m_detail) {
        height = adaptiveDetailHeight(*m_detail);
    } else if (const auto shown = section(m_surface)) {
        height = adaptiveSectionHeight(*shown);
    }
    if (height == m_lastAdaptive)
        return;
    m_lastAdaptive = height;
    bumpAdaptiveRevision();
    withAnimation(animation(MotionPreset::navigate), [this] { refreshLayout(); });
}

// --- dock ---

DockLayout NotchModel::dockLayout()
{
    return DockLayout(m_settings.value(Keys::dockOrder), m_settings.value(Keys::dockHidden),
                      m_settings.value(Keys::dockOverflow));
}

void NotchModel::applyDockLayout(const DockLayout &layout)
{
    m_settings.setValue(Keys::dockOrder, layout.rawOrder());
    m_settings.setValue(Keys::dockHidden, layout.rawHidden());
    m_settings.setValue(Keys::dockOverflow, layout.rawOverflow());
    refreshLayout();
}

void NotchModel::setDockPlacement(Surface surface, DockLayout::Placement placement)
{
    DockLayout next = dockLayout();
    next.set(surface, placement);
    changeDock(next);
}

void NotchModel::resetDock()
{
    changeDock(DockLayout());
}

// Animates to the new dock; when that takes the surface on show out of it, goes home.
void NotchModel::changeDock(const DockLayout &next)
{
    if (next == dockLayout())
        return;
    withAnimation(animation(MotionPreset::navigate), [&] { applyDockLayout(next); });
    if (next.placement(m_surface) != DockLayout::Placement::off)
        return;
    if (m_detail) {
        setSurface(Surface::home);
        refreshLayout();
    } else {
        showSurface(Surface::home);
    }
}

void NotchModel::setOverflowOpen(bool open)
{
    if (open == m_overflowOpen)
        return;
    withAnimation(animation(MotionPreset::navigate), [&] { assign(m_overflowOpen, open, &NotchModel::overflowOpenChanged); });
    setConfig([open](NotchLayoutConfig &c) { c.overflowOpen = open; });
}

void NotchModel::setOverflowWidth(double width)
{
    setConfig([width](NotchLayoutConfig &c) { c.overflowWidth = width; });
}

void NotchModel::setDockWidth(double width)
{
    setConfig([width](NotchLayoutConfig &c) { c.dockWidth = width; });
}

NotchModel::FittedEarWidth NotchModel::fittedEarWidth()
{
    if (!m_settings.value(Keys::earFitMenuBar) || !m_metrics.hasNotch || !m_menuBar || !m_menuBar->gaps())
        return {};
    const EarFitResult fit = EarFit::resolve(*m_menuBar->gaps(), points(m_settings.value(Keys::earWidth)));
    if (fit.isHidden())
        return {FittedEarWidth::Kind::noRoom, 0};
    return {FittedEarWidth::Kind::width, fit.width()};
}

QList<std::pair<HomeWidgetKind, WidgetSize>> NotchModel::visibleHomeWidgets()
{
    QList<std::pair<HomeWidgetKind, WidgetSize>> out;
    for (const HomeWidgetLayout &w :
         HomeWidgetLayout::decode(m_settings.value(Keys::homeWidgets), m_settings.value(Keys::homeWidgetSizes)))
        if (homeWidgetAvailable(w.kind))
            out.append({w.kind, w.size});
    return out;
}

} // namespace quendle
