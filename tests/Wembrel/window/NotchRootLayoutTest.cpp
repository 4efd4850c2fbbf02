#include "Wembrel/window/NotchRootLayout.h"

#include "DesignSystem/tokens/DSMeasure.h"

#include <gtest/gtest.h>

using namespace quendle;
using Content = NotchRootLayout::Content;

namespace {
NotchRootLayout::Inputs base(NotchPresentation p)
{
    NotchRootLayout::Inputs in;
    in.presentation = p;
    in.metrics = NotchMetrics{QSizeF(184, 32), 960, 1080, 0, false};
    in.config.earWidth = 60;
    in.config.panelSize = QSizeF(708, 300);
    in.config.alertSize = QSizeF(560, 152);
    return in;
}
} // namespace

TEST(NotchRootLayout, SilhouettePerPresentation)
{
    struct Case {
        const char *name;
        NotchRootLayout::Inputs in;
        QSizeF size;
        double shoulder, radius;
        bool shadow;
        Content content;
        double offsetX;
    };
    auto closed = base(NotchPresentation::closed);
    auto ears = base(NotchPresentation::ears);
    ears.hasCurrent = true;
    ears.config.earExtraRight = 40;
    auto hidden = base(NotchPresentation::ears);
    hidden.hasCurrent = true;
    hidden.config.earsHidden = true;
    auto card = base(NotchPresentation::closed);
    card.card = true;
    card.config.alertSize = QSizeF(250, 152); // narrower than the notch with its ears
    auto open = base(NotchPresentation::expanded);
    open.config.panelSize = QSizeF(707, 900);
    open.config.maxPanelHeight = 500;
    const Case cases[] = {
        {"closed", closed, QSizeF(184, 32), 8, DS::Radius::control + 2, false, Content::empty, 0},
        {"ears with an extra right ear", ears, QSizeF(184 + 120 + 40, 32), 8, 12, false, Content::ears, 20},
        {"ears hidden", hidden, QSizeF(184, 32), 8, 12, false, Content::empty, 0},
        {"card under the closed notch", card, QSizeF(304, 152), 12, 32, true, Content::card, 0},
        {"open, odd width and too tall", open, QSizeF(708, 500), 12, 32, true, Content::panel, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const NotchRootLayout l = NotchRootLayout::compute(c.in);
        EXPECT_EQ(l.contentSize, c.size);
        EXPECT_EQ(l.shoulder, c.shoulder);
        EXPECT_EQ(l.bottomRadius, c.radius);
        EXPECT_EQ(l.shadow, c.shadow);
        EXPECT_EQ(l.content, c.content);
        EXPECT_EQ(l.offsetX, c.offsetX);
    }
}

TEST(NotchRootLayout, DockRimsAndHint)
{
    auto open = base(NotchPresentation::expanded);
    EXPECT_TRUE(NotchRootLayout::compute(open).showsDock);
    open.config.dockHidden = true;
    EXPECT_FALSE(NotchRootLayout::compute(open).showsDock);

    auto closed = base(NotchPresentation::closed);
    closed.clickHint = true;
    closed.chargeRim = true;
    auto l = NotchRootLayout::compute(closed);
    EXPECT_TRUE(l.clickRim && l.chargeRim);
    EXPECT_DOUBLE_EQ(l.hintScale, 1.015);
    closed.reduceMotion = true;
    l = NotchRootLayout::compute(closed);
    EXPECT_EQ(l.hintScale, 1);
    EXPECT_TRUE(l.clickRim);
    // A card hides both rims.
    closed.card = true;
    l = NotchRootLayout::compute(closed);
    EXPECT_FALSE(l.clickRim || l.chargeRim);

    // The silhouette is centred in the window, the extra ear pushing it right.
    auto ears = base(NotchPresentation::ears);
    ears.config.earExtraRight = 40;
    const QRectF body = NotchRootLayout::compute(ears).bodyRect(768);
    EXPECT_EQ(body, QRectF((768 - 360) / 2.0 + 20, 0, 360, 32));
}
