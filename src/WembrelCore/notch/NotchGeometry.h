#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/motion/AffineTransform.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quendle {

// The three ways the notch shows itself.
enum class NotchPresentation { closed, ears, expanded };

template <>
struct EnumNames<NotchPresentation> {
    static constexpr std::array<std::pair<NotchPresentation, std::string_view>, 3> items{{
        {NotchPresentation::closed, "closed"},
        {NotchPresentation::ears, "ears"},
        {NotchPresentation::expanded, "expanded"},
    }};
};

// Where the notch (or the drawn island) sits on one screen.
struct NotchMetrics {
    QSizeF notchSize;
    double centerX = 0;
    double screenTop = 0;
    double topInset = 0;
    bool hasNotch = false;

    friend bool operator==(const NotchMetrics &, const NotchMetrics &) = default;
};

// The measures every notch rectangle follows from.
struct NotchLayoutConfig {
    double earWidth = 80;
    bool earsHidden = false;
    double earExtraRight = 0;
    QSizeF panelSize{708, 260};
    double maxPanelHeight = 520;
    double dockWidth = 340;
    bool dockHidden = false;
    double overflowWidth = 0;
    bool overflowOpen = false;
    QSizeF alertSize{560, 132};
    QSizeF islandSize{184, 32};
    double islandTopInset = 0;
    double shadowPadding = 30;

    friend bool operator==(const NotchLayoutConfig &, const NotchLayoutConfig &) = default;
};

// What the notch rules need to know of a screen, in screen points with y
// growing upward. The auxiliary areas are the menu-bar strips left and right
// of a hardware notch; screens without one report none.
struct NotchScreen {
    QRectF frame;
    QRectF visibleFrame;
    double safeAreaTop = 0;
    std::optional<QRectF> auxLeft;
    std::optional<QRectF> auxRight;

    friend bool operator==(const NotchScreen &, const NotchScreen &) = default;
};

// Pure geometry of the notch, its ears, the panel, the dock, the overflow
// strip and the alert card, plus the pointer hit tests. All rectangles are in
// screen points with y growing upward; the shape hangs down from the top edge.
namespace NotchGeometry {

inline constexpr double hintScale = 1.015;
inline constexpr double hoverCorridorMargin = 16;

// Ceiling, then the next even whole number.
double evenWidth(double x);

NotchMetrics metrics(const QRectF &screenFrame, const std::optional<QRectF> &auxLeft,
                     const std::optional<QRectF> &auxRight, double safeAreaTop, const NotchLayoutConfig &config);
NotchMetrics metrics(const NotchScreen &screen, const NotchLayoutConfig &config);

QSizeF contentSize(NotchPresentation presentation, const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF panelFrame(const NotchMetrics &metrics, const NotchLayoutConfig &config);

QRectF notchRect(const NotchMetrics &metrics);
QRectF earsRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF panelRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF dockRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF overflowRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF alertRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF hoverRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);

QRectF visibleRect(NotchPresentation presentation, const NotchMetrics &metrics, const NotchLayoutConfig &config);
QRectF hitRect(NotchPresentation presentation, const NotchMetrics &metrics, const NotchLayoutConfig &config);

bool contains(NotchPresentation presentation, const QPointF &point, const NotchMetrics &metrics,
              const NotchLayoutConfig &config);
bool keepsOpen(NotchPresentation presentation, const QPointF &point, const NotchMetrics &metrics,
               const NotchLayoutConfig &config);

// Scales by hintScale about the rectangle's top centre.
AffineTransform hintGrow(const QRectF &rect);

} // namespace NotchGeometry
} // namespace quendle
