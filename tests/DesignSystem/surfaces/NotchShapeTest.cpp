#include <gtest/gtest.h>

#include "DesignSystem/surfaces/NotchShape.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"

#include <QImage>

using namespace quendle;

TEST(NotchShape, EffectiveMeasures)
{
    struct Case {
        QRectF rect;
        double shoulder, radius, s, r;
    };
    for (const Case &c : {Case{{0, 0, 100, 32}, 10, 22, 10, 22}, Case{{0, 0, 20, 32}, 10, 22, 5, 5},
                          Case{{0, 0, 300, 10}, 10, 22, 5, 5}, Case{{0, 0, 100, 32}, -4, -1, 0, 0}}) {
        const NotchShape shape{c.shoulder, c.radius, false};
        EXPECT_EQ(shape.effectiveShoulder(c.rect), c.s) << c.rect.width() << "x" << c.rect.height();
        EXPECT_EQ(shape.effectiveRadius(c.rect), c.r) << c.rect.width() << "x" << c.rect.height();
    }
}

TEST(NotchShape, OutlineAndRim)
{
    const QRectF frame(0, 0, 100, 32);
    const QPainterPath full = NotchShape({10, 22, false}).path(frame);
    // The top edge spans the whole width; the body sits between the shoulders.
    EXPECT_EQ(full.boundingRect(), frame);
    EXPECT_TRUE(full.contains(QPointF(50, 31)));
    EXPECT_TRUE(full.contains(QPointF(11, 16)));
    EXPECT_FALSE(full.contains(QPointF(5, 20)));
    EXPECT_FALSE(full.contains(QPointF(12, 31)));
    EXPECT_EQ(full.elementAt(0), QPointF(0, 0));

    // The rim is open: it starts and ends below the shoulders.
    const QPainterPath rim = NotchShape({10, 22, true}).path(frame);
    EXPECT_EQ(QPointF(rim.elementAt(0)), QPointF(10, 10));
    EXPECT_EQ(rim.currentPosition(), QPointF(90, 10));

    // Without shoulder and radius the outline is the frame itself.
    const NotchShape plain{0, 0, false};
    EXPECT_EQ(plain.path(frame).boundingRect(), frame);
    // An empty frame gives a degenerate path without failing.
    const NotchShape usual{10, 22, false};
    EXPECT_TRUE(usual.path(QRectF()).boundingRect().isEmpty());

    const NotchShape mid = NotchShape::interpolated({6, 10, false}, {10, 22, true}, 0.5);
    const NotchShape expected{8, 16, true};
    EXPECT_EQ(mid, expected);
}

TEST(NotchSurfaceBackground, TheShadowFadesOutInsideTheViewInsteadOfBeingCutAtItsEdge)
{
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "closed");
        NotchSurfaceBackground surface(12, 32, true, raised, QSizeF(184, 32));
        surface.resize(560, 270);
        const QRectF body = surface.bodyRect();
        EXPECT_EQ(body.top(), 0); // hanging from the top edge
        EXPECT_LT(body.bottom(), 270 - NotchSurfaceBackground::shadowOffset);
        EXPECT_GT(body.left(), 0);

        QImage image(surface.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        surface.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const int x = int(body.center().x());
        // The shadow shows just below the body and is spent before the view's bottom row.
        EXPECT_GT(qAlpha(image.pixel(x, int(body.bottom()) + 6)), 20);
        EXPECT_LT(qAlpha(image.pixel(x, image.height() - 1)), 8);
        EXPECT_LT(qAlpha(image.pixel(0, int(body.center().y()))), 8);
    }
    // Without a shadow the body fills the view.
    NotchSurfaceBackground flat(12, 32, false, true, QSizeF(184, 32));
    flat.resize(300, 100);
    EXPECT_EQ(flat.bodyRect(), QRectF(0, 0, 300, 100));
}
