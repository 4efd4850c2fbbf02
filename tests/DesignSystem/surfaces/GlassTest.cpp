#include <gtest/gtest.h>

#include "DesignSystem/controls/DSPaint.h"
#include "WembrelCore/notch/NotchTheme.h"
#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/surfaces/RimRing.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

TEST(Glass, LookFollowsTheDesktopAndTheSwitches)
{
    QWidget root;
    auto *view = new QWidget(&root);
    // No compositor: the material substitute.
    EXPECT_EQ(DSGlass::look(view), DSGlass::Look::material);
    DSEnvironment::set(&root, DSEnvironment::glassAvailable, true);
    EXPECT_EQ(DSGlass::look(view), DSGlass::Look::systemGlass);
    DSEnvironment::set(&root, DSEnvironment::forceFallback, true);
    EXPECT_EQ(DSGlass::look(view), DSGlass::Look::material);
    // Reduce transparency wins over everything.
    DSEnvironment::set(&root, DSEnvironment::forceFallback, false);
    DSEnvironment::set(&root, DSEnvironment::reduceTransparency, true);
    EXPECT_EQ(DSGlass::look(view), DSGlass::Look::reducedTransparency);
}

TEST(Glass, FillShowsItsFallbackWithoutGlass)
{
    QWidget root;
    auto *fallback = new QWidget;
    auto *fill = new DSGlassFill(DS::roundedRect(QRectF(0, 0, 100, 40), 12), std::nullopt, Qt::red, fallback, &root);
    EXPECT_TRUE(fill->showsFallback());
    DSEnvironment::set(&root, DSEnvironment::glassAvailable, true);
    EXPECT_FALSE(fill->showsFallback());
    // Reduce transparency is not its business.
    DSEnvironment::set(&root, DSEnvironment::reduceTransparency, true);
    EXPECT_FALSE(fill->showsFallback());
    DSEnvironment::set(&root, DSEnvironment::forceFallback, true);
    EXPECT_TRUE(fill->showsFallback());
}

TEST(Glass, RestOfAShape)
{
    QPainterPath shape;
    shape.addRect(0, 0, 100, 50);
    QPainterPath all;
    all.addRect(-10, -10, 120, 70);
    EXPECT_TRUE(glassRest(shape, all).isEmpty());
    QPainterPath outside;
    outside.addRect(200, 200, 10, 10);
    EXPECT_EQ(glassRest(shape, outside).boundingRect(), shape.boundingRect());
    QPainterPath half;
    half.addRect(0, 0, 50, 50);
    const QPainterPath rest = glassRest(shape, half);
    EXPECT_FALSE(rest.contains(QPointF(25, 25)));
    EXPECT_TRUE(rest.contains(QPointF(75, 25)));
}

TEST(Glass, NotchThemeAndRimNeedTheDesktopsGlass)
{
    QWidget root;
    NotchThemeModifier::apply(&root, NotchTheme::glass, NotchGlass::clear);
    EXPECT_FALSE(DSEnvironment::flag(&root, DSEnvironment::notchGlass));
    EXPECT_EQ(PanelRimView::effectiveStyle(PanelRim::Style::glass, false, false, false), PanelRim::Style::simulated);

    DSEnvironment::set(&root, DSEnvironment::glassAvailable, true);
    NotchThemeModifier::apply(&root, NotchTheme::glass, NotchGlass::clear);
    EXPECT_TRUE(DSEnvironment::flag(&root, DSEnvironment::notchGlass));
    DSEnvironment::set(&root, DSEnvironment::panelRim, int(PanelRim::Style::glass));
    EXPECT_EQ(PanelRimView::effectiveStyle(&root), PanelRim::Style::glass);
    NotchThemeModifier::apply(&root, NotchTheme::black, NotchGlass::clear);
    EXPECT_FALSE(DSEnvironment::flag(&root, DSEnvironment::notchGlass));
}
