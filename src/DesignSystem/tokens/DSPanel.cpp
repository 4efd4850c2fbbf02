#include "DesignSystem/tokens/DSPanel.h"

namespace quendle::DS::Panel {

QGradientStops fillGradientStops()
{
    return {{0.0, fillTop}, {fillLiftFrom, fillTop}, {1.0, fillBottom}};
}

QLinearGradient fillGradient(const QRectF &rect)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setStops(fillGradientStops());
    return g;
}

} // namespace quendle::DS::Panel
