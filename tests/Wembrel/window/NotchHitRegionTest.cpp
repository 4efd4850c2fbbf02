#include "Wembrel/window/NotchHitRegion.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
bool anyHolds(const QList<QRectF> &rects, const QPointF &p)
{
    for (const QRectF &r : rects) {
        if (p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height())
            return true;
    }
    return false;
}
} // namespace

// The input shape must take exactly the points the hit test counts as on the
// notch, or clicks would be lost or stolen.
TEST(NotchHitRegion, CoversExactlyWhatTheHitTestCounts)
{
    NotchLayoutConfig config;
    const NotchMetrics metrics = NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config);
    NotchLayoutConfig overflow = config;
    overflow.overflowOpen = true;
    overflow.overflowWidth = 200;
    NotchLayoutConfig noDock = config;
    noDock.dockHidden = true;
    NotchLayoutConfig earsHidden = config;
    earsHidden.earsHidden = true;
    for (const NotchLayoutConfig &c : {config, overflow, noDock, earsHidden}) {
        for (NotchPresentation p : {NotchPresentation::closed, NotchPresentation::ears, NotchPresentation::expanded}) {
            const QList<QRectF> rects = NotchHitRegion::rects(p, metrics, c);
            for (double x = 500; x <= 1420; x += 7) {
                for (double y = 1090; y >= 300; y -= 3) {
                    const QPointF point(x, y);
                    ASSERT_EQ(anyHolds(rects, point), NotchGeometry::contains(p, point, metrics, c))
                        << "presentation " << int(p) << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(NotchHitRegion, PlacesRectanglesInTheWindowTopDown)
{
    const QRectF frame(100, 500, 800, 600); // its top edge at y = 1100
    EXPECT_EQ(NotchHitRegion::toWindow(QRectF(400, 1068, 184, 32), frame), QRectF(300, 0, 184, 32));
    EXPECT_EQ(NotchHitRegion::toWindow(QPointF(100, 1100), frame), QPointF(0, 0));
    // Half pixels round outward so nothing of the notch is left out.
    EXPECT_EQ(NotchHitRegion::region({QRectF(400.5, 1067.5, 10, 10)}, frame), QRegion(QRect(300, 22, 11, 11)));

    // The card's hit rectangle reaches 2 points above the card.
    NotchLayoutConfig config;
    const NotchMetrics metrics = NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config);
    const QRectF card = NotchGeometry::alertRect(metrics, config);
    const QRectF hit = NotchHitRegion::alertRect(metrics, config);
    EXPECT_EQ(hit.y(), card.y());
    EXPECT_EQ(hit.height(), card.height() + 2);
}
