#include "Wembrel/window/NotchRootLayout.h"

#include "DesignSystem/tokens/DSMeasure.h"

#include <algorithm>

namespace quendle {

namespace {
constexpr double dockSpacing = 12;
constexpr double dockHeight = 44;
} // namespace

NotchRootLayout NotchRootLayout::compute(const Inputs &in)
{
    NotchRootLayout out;
    const QSizeF n = in.metrics.notchSize;
    const NotchLayoutConfig &c = in.config;
    const bool expanded = in.presentation == NotchPresentation::expanded;
    const bool ears = in.presentation == NotchPresentation::ears;
    out.topInset = in.metrics.topInset;

    if (expanded || in.card) {
        out.shoulder = 12;
        out.bottomRadius = 32;
        out.shadow = true;
    } else if (ears) {
        out.shoulder = 8;
        out.bottomRadius = 12;
    } else {
        out.shoulder = 8;
        out.bottomRadius = DS::Radius::control + 2;
    }

    const double earsWidth = n.width() + 2 * c.earWidth;
    if (expanded) {
        out.contentSize = QSizeF(NotchGeometry::evenWidth(std::max(c.panelSize.width(), earsWidth)),
                                 std::min(c.maxPanelHeight, std::max(c.panelSize.height(), n.height())));
        out.content = Content::panel;
        out.showsDock = !c.dockHidden;
    } else if (in.card) {
        out.contentSize = QSizeF(NotchGeometry::evenWidth(std::max(c.alertSize.width(), earsWidth)), c.alertSize.height());
        out.content = Content::card;
    } else if (ears && !c.earsHidden) {
        out.contentSize = QSizeF(earsWidth + c.earExtraRight, n.height());
        out.offsetX = c.earExtraRight / 2;
        out.content = in.hasCurrent ? Content::ears : Content::empty;
    } else {
        out.contentSize = n;
    }

    const bool resting = !expanded && !in.card;
    out.clickRim = resting && in.clickHint;
    out.chargeRim = resting && in.chargeRim;
    out.hintScale = resting && in.clickHint && !in.reduceMotion ? NotchGeometry::hintScale : 1;
    out.nudgeY = 1.5 * in.petTap;
    out.nudgeDegrees = 0.5 * in.petTap;
    return out;
}

QRectF NotchRootLayout::bodyRect(double windowWidth) const
{
    const double w = contentSize.width() + 2 * shoulder;
    return QRectF((windowWidth - w) / 2 + offsetX, topInset, w, contentSize.height());
}

QRectF NotchRootLayout::dockRect(double windowWidth, const NotchLayoutConfig &config) const
{
    const double w = NotchGeometry::evenWidth(config.dockWidth);
    return QRectF((windowWidth - w) / 2, topInset + contentSize.height() + dockSpacing, w, dockHeight);
}

} // namespace quendle
