#pragma once

#include "WembrelCore/audio/AccessoryBatteryReading.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/ears/RestingEarContent.h"
#include "WembrelCore/vitals/ChargeState.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The pure steps of the ear views: what each draws, computed without a display.
namespace EarsLook {

// "57%": the integer and a percent sign, no space.
QString percentText(qint64 percent);
// A percent clamped to 0...100.
qint64 clampPercent(qint64 percent);
// A fraction clamped to 0...1 (0 for anything not above 0).
double clampFraction(double fraction);
// The number a progress-with-percent shows: halves away from zero, of the
// binary product (0.285 gives 28).
qint64 progressPercent(double fraction);

// Charge glyph.
QColor chargeFill(int percent, ChargeState state);
double chargeTarget(int percent);
// Width of the fill mask, as a share of the symbol's width, for a drawn level.
double chargeMaskShare(double level);
bool chargeShowsBolt(ChargeState state);
QString chargeLabel(int percent);

// Lyric marquee: where a line that is too wide glides to, and when.
struct MarqueeScroll {
    double offset = 0;
    double delay = 0.6;
    double duration = 0;
    friend bool operator==(const MarqueeScroll &, const MarqueeScroll &) = default;
};
std::optional<MarqueeScroll> marqueeScroll(double textWidth, double boxWidth, double seconds, bool snapshot);

// Hold ring: the fill it starts at when a snapshot is being rendered.
inline constexpr double holdRingSnapshotFill = 0.6;

} // namespace EarsLook

// The batteries an earbuds ear lists.
namespace BudsSymbols {

struct Item {
    QString name;
    QString symbol;
    int level = 0;
    friend bool operator==(const Item &, const Item &) = default;
};

QList<Item> items(const AccessoryBatteryReading &reading, const QString &model);
QString batterySymbol(int level);
// Error colour at 19 or below.
QColor rowColor(int level);
// "left 80 percent, right 75 percent".
QString spokenLabel(const QList<Item> &items);

} // namespace BudsSymbols

// What the ears view places: contents, tints, widths and when card and menus exist.
struct EarsPlan {
    EarContent left;
    EarContent right;
    QColor leftTint;
    QColor rightTint;
    bool rightLyricBars = true;
    double leftWidth = 0;
    double gap = 0;
    double rightWidth = 0;
    bool hoverCard = false;
    bool menus = false;
    QString identity;

    static EarsPlan make(const Activity &activity, const std::optional<Activity> &second, double notchWidth,
                         double earWidth, double rightExtra, bool showsHoverCard);
};

// The resting-ear menu of one ear.
namespace EarMenuLook {
inline const QString leftTitle = QStringLiteral("Left Ear Shows");
inline const QString rightTitle = QStringLiteral("Right Ear Shows");
inline const QString showResting = QStringLiteral("Show Resting Ears");
// "Reset Left Ear to Default".
QString resetTitle(const QString &title);
} // namespace EarMenuLook

// The hover card of the ears: the module's title (or "Quendle") and the detail.
struct EarCardLook {
    QString title;
    std::optional<QString> footnote;
    // None when the activity has no detail worth a card.
    static std::optional<EarCardLook> make(const Activity &activity);
};

} // namespace quendle
