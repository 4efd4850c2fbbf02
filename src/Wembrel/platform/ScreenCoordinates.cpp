#include "Wembrel/platform/ScreenCoordinates.h"

namespace quendle::ScreenCoordinates {

QRectF toQt(const QRectF &specRect, double primaryHeight)
{
    return QRectF(specRect.x(), primaryHeight - specRect.y() - specRect.height(),
                  specRect.width(), specRect.height());
}

QRectF fromQt(const QRectF &qtRect, double primaryHeight)
{
    // The flip is its own inverse.
    return toQt(qtRect, primaryHeight);
}

} // namespace quendle::ScreenCoordinates
