#include <gtest/gtest.h>

#include "WembrelCore/clipboard/ClipDisplayKindTint.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSMeasure.h"

using namespace quendle;

TEST(ClipKindTint, HexAndColourAgree)
{
    namespace C = DS::Color::ClipType;
    const std::tuple<ClipDisplayKind, const char *, QColor> table[] = {
        {ClipDisplayKind::text, C::textHex, C::text},         {ClipDisplayKind::richText, C::richTextHex, C::richText},
        {ClipDisplayKind::code, C::codeHex, C::code},         {ClipDisplayKind::link, C::linkHex, C::link},
        {ClipDisplayKind::image, C::imageHex, C::image},      {ClipDisplayKind::files, C::filesHex, C::files},
        {ClipDisplayKind::color, C::colorHex, C::color},      {ClipDisplayKind::email, C::emailHex, C::email},
    };
    for (const auto &[kind, hex, color] : table) {
        EXPECT_EQ(tintHex(kind), QLatin1String(hex));
        EXPECT_EQ(tint(kind), color);
        EXPECT_EQ(DS::hex(tintHex(kind)).rgb(), color.rgb());
    }
}

TEST(ClipKindViews, TilesSwatchesAndBadges)
{
    struct Case {
        double size, radius;
        bool large;
    };
    for (const Case &c : {Case{28, 8, false}, Case{30, 8, true}, Case{25, 7, false}, Case{44, 12, true}}) {
        DSKindTile tile(QStringLiteral("link"), DS::Color::ClipType::link, c.size);
        EXPECT_EQ(tile.cornerRadius(), c.radius) << c.size;
        EXPECT_EQ(tile.symbolFont(), c.large ? DS::Font::symbolLarge : DS::Font::symbol) << c.size;
        EXPECT_TRUE(DSAccessibility::isHidden(&tile));
    }
    DSColorSwatch swatch(DS::Color::panel, 25);
    EXPECT_EQ(swatch.cornerRadius(), 7);
    // A swatch the colour of the panel still shows its outline.
    QImage image(25, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(DS::Color::panel);
    swatch.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_NE(image.pixelColor(12, 0), DS::Color::panel);
    EXPECT_EQ(image.pixelColor(12, 12), DS::Color::panel);

    DSKindBadge badge(QStringLiteral("Rich Text"), DS::Color::ClipType::richText);
    EXPECT_EQ(badge.shownText(), QStringLiteral("RICH TEXT"));
    EXPECT_EQ(badge.fillColor(), DS::withOpacity(DS::Color::ClipType::richText, 0.14));
    DSKindBadge longer(QStringLiteral("Rich Text and more"), DS::Color::ClipType::richText);
    EXPECT_GT(longer.sizeHint().width(), badge.sizeHint().width());
    EXPECT_EQ(badge.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(badge.minimumSizeHint(), badge.sizeHint());

    DSCodeBadge code(QStringLiteral("application/JSON"), DS::Color::ok, DS::Color::fillTertiary);
    EXPECT_EQ(code.shownText(), QStringLiteral("application/JSON"));
    EXPECT_EQ(code.fillColor(), DS::Color::fillTertiary);

    DSCountBadge count(QStringLiteral("12"));
    EXPECT_TRUE(DSAccessibility::isHidden(&count));
    EXPECT_FALSE(DSAccessibility::isHidden(&code));
}

TEST(DSFilterChip, LabelSelectionAndHelp)
{
    int clicks = 0;
    DSFilterChip chip(QStringLiteral("Images"), std::nullopt, std::nullopt, 12, false, 24, false, [&] { ++clicks; });
    EXPECT_EQ(chip.accessibleName(), QStringLiteral("Images, 12"));
    EXPECT_EQ(chip.toolTip(), QStringLiteral("Show images"));
    EXPECT_FALSE(chip.isChecked());
    EXPECT_EQ(chip.pressStyle().kind, DSPressStyle::Kind::chip);
    EXPECT_EQ(chip.labelColor(), DS::Color::panelSecondary.black);
    chip.resize(chip.sizeHint());
    PointerSimulation::click(&chip);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(chip.isChecked()); // the owner decides the selection

    DSFilterChip selected(QStringLiteral("Links"), DS::Color::ClipType::link, QStringLiteral("link"), std::nullopt, true, 24,
                          true, {});
    EXPECT_TRUE(selected.isChecked());
    EXPECT_EQ(selected.accessibleName(), QStringLiteral("Links"));
    EXPECT_EQ(selected.pressStyle().kind, DSPressStyle::Kind::primary);
    EXPECT_EQ(selected.pressStyle().tint, DS::Color::ClipType::chipSelected);
    EXPECT_TRUE(selected.pressStyle().dense);
    EXPECT_EQ(selected.labelColor(), DS::Color::ClipType::chipSelectedLabel);

    // Title alone, and a zero count still shown and spoken.
    DSFilterChip bare(QStringLiteral("All"), std::nullopt, std::nullopt, std::nullopt, false, 24, false, {});
    DSFilterChip zero(QStringLiteral("All"), std::nullopt, std::nullopt, 0, false, 24, false, {});
    EXPECT_EQ(zero.accessibleName(), QStringLiteral("All, 0"));
    EXPECT_GT(zero.sizeHint().width(), bare.sizeHint().width());
    DSFilterChip dotted(QStringLiteral("All"), DS::Color::ok, std::nullopt, std::nullopt, false, 24, false, {});
    EXPECT_EQ(dotted.sizeHint().width() - bare.sizeHint().width(), int(DS::Size::chipDot + DSFilterChip::spacing));
}
