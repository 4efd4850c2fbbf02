#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/CodePanel.h"
#include "DesignSystem/forms/DSMenuLabel.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/forms/DropZone.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

TEST(DSMenuLabel, PartsAndLook)
{
    DSMenuLabel plain(QStringLiteral("Sort: Size"), std::nullopt, false);
    plain.resize(plain.sizeHint());
    EXPECT_EQ(plain.height(), 28);
    EXPECT_TRUE(plain.symbolRect().isEmpty());
    EXPECT_DOUBLE_EQ(plain.titleRect().left(), 12);
    EXPECT_NEAR(plain.chevronRect().right(), plain.width() - 12, 1);
    EXPECT_EQ(plain.foreground(), DS::Color::primary);
    EXPECT_EQ(plain.fill(), DS::Color::control);
    EXPECT_EQ(plain.titleFont(), QFont(DS::Font::captionStrong));

    DSMenuLabel prominent(QStringLiteral("Open in"), QStringLiteral("arrow.up.forward.app"), true);
    prominent.resize(prominent.sizeHint());
    EXPECT_DOUBLE_EQ(prominent.symbolRect().left(), 12);
    EXPECT_DOUBLE_EQ(prominent.titleRect().left(), prominent.symbolRect().right() + 4);
    EXPECT_EQ(prominent.foreground(), DS::Color::onAccent);
    EXPECT_EQ(prominent.fill(), DS::Color::accentFill);

    // A long title stays on one line inside the 28-point capsule.
    DSMenuLabel longer(QStringLiteral("A very long menu title that goes on and on"), std::nullopt, false);
    EXPECT_EQ(longer.sizeHint().height(), 28);
    EXPECT_GT(longer.sizeHint().width(), plain.sizeHint().width());
}

TEST(DropZone, TargetedCrossFadesOnTheClock)
{
    AnimationClock::shared().setManual(true);
    QWidget root;
    auto *layout = new QVBoxLayout(&root);
    auto *zone = new DropZone(QStringLiteral("Drop files here"), QStringLiteral("They wait on the shelf."), false);
    layout->addWidget(zone);
    root.resize(400, 300);
    EXPECT_EQ(zone->fillColor(), DS::Color::fillTertiary);
    EXPECT_NEAR(zone->borderColor().alphaF(), 0.16, 0.005);
    EXPECT_EQ(zone->symbolColor(), DS::Color::secondary);
    EXPECT_EQ(zone->accessibleName(), QStringLiteral("Drop files here, They wait on the shelf."));

    zone->setTargeted(true);
    AnimationClock::shared().advance(0.05);
    EXPECT_GT(zone->targetProgress(), 0);
    EXPECT_LT(zone->targetProgress(), 1);
    AnimationClock::shared().advance(2);
    EXPECT_DOUBLE_EQ(zone->targetProgress(), 1);
    EXPECT_EQ(zone->fillColor().rgba(), DS::Color::fillSelected.rgba());
    EXPECT_NEAR(zone->borderColor().alphaF(), 0.5, 0.005);
    // It fills whatever frame it is given.
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();
    QApplication::processEvents();
    EXPECT_GT(zone->width(), 350);
    EXPECT_GT(zone->height(), 250);
    AnimationClock::shared().setManual(false);
}

TEST(DSToggleChip, FlipsAndSpeaksItsValue)
{
    DSToggleChip chip(QStringLiteral("Seconds"), false);
    QList<bool> reported;
    QObject::connect(&chip, &DSToggleChip::onChanged, [&](bool on) { reported << on; });
    EXPECT_EQ(chip.pressStyle().kind, DSPressStyle::Kind::secondary);
    EXPECT_EQ(chip.pressStyle().height, 24);
    chip.resize(chip.sizeHint());
    PointerSimulation::click(&chip);
    EXPECT_TRUE(chip.isOn());
    EXPECT_EQ(chip.pressStyle().kind, DSPressStyle::Kind::primary);
    EXPECT_EQ(chip.pressStyle().tint, DS::Color::accentFill);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&chip);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("On"));
    EXPECT_TRUE(iface->state().checked);
    // The screen reader's press flips it back.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(chip.isOn());
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("Off"));
    EXPECT_EQ(reported, (QList<bool>{true, false}));
    // The owner's write shows without being reported back.
    chip.setOn(true);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(chip.spokenValue(), QStringLiteral("On"));
}

TEST(CodePanel, HeaderChipAndContent)
{
    struct Case {
        ResultChip::Tone tone;
        const char *symbol;
        QColor color;
    };
    for (const Case &c : {Case{ResultChip::Tone::ok, "checkmark", DS::Color::ok},
                          Case{ResultChip::Tone::warn, "info.circle", DS::Color::warn},
                          Case{ResultChip::Tone::critical, "exclamationmark.triangle", DS::Color::errorLabel},
                          Case{ResultChip::Tone::info, "info.circle", DS::Color::info},
                          Case{ResultChip::Tone::neutral, "info.circle", DS::Color::secondary}}) {
        EXPECT_EQ(CodePanel::symbolFor(c.tone), QLatin1String(c.symbol));
        EXPECT_EQ(CodePanel::colorFor(c.tone), c.color);
    }

    QWidget root;
    auto *layout = new QVBoxLayout(&root);
    auto *content = new QWidget;
    auto *panel = new CodePanel(QStringLiteral("JSON"), ResultChip{QStringLiteral("Valid"), ResultChip::Tone::ok},
                                DS::Color::info, content);
    auto *bare = new CodePanel(QStringLiteral("Output"), std::nullopt, DS::Color::secondary, new QWidget);
    layout->addWidget(panel, 3);
    layout->addWidget(bare, 1);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.resize(400, 500);
    root.show();
    QApplication::processEvents();

    EXPECT_EQ(panel->labelText()->color(), DS::Color::info);
    ASSERT_NE(panel->statusText(), nullptr);
    EXPECT_EQ(panel->statusText()->text(), QStringLiteral("Valid"));
    EXPECT_EQ(panel->statusSymbol()->name(), QStringLiteral("checkmark"));
    EXPECT_EQ(panel->header()->accessibleName(), QStringLiteral("JSON, Valid"));
    // The chip trails the header; the header keeps to the top, the content fills the rest from the top-left.
    EXPECT_NEAR(panel->statusText()->mapTo(panel, QPoint(panel->statusText()->width(), 0)).x(), panel->width() - 12, 1);
    EXPECT_EQ(panel->header()->y(), 10);
    EXPECT_EQ(content->x(), 12);
    EXPECT_EQ(content->y(), panel->header()->geometry().bottom() + 1 + 6);
    EXPECT_EQ(content->font(), QFont(DS::Font::code));
    EXPECT_GT(content->height(), 200);
    EXPECT_EQ(bare->statusText(), nullptr);
    EXPECT_EQ(bare->statusSymbol(), nullptr);
}
