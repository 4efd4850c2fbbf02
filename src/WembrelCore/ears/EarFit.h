#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace quendle {

// Free menu-bar width on each side of the notch.
struct MenuBarGaps {
    double left = 0;
    double right = 0;
    std::optional<QString> app; // whose menus were measured

    friend bool operator==(const MenuBarGaps &, const MenuBarGaps &) = default;
};

// How wide the ears may be, or that they must hide.
struct EarFitResult {
    static EarFitResult hidden() { return {}; }
    static EarFitResult ofWidth(double width) { return EarFitResult{width}; }

    bool isHidden() const { return !m_width.has_value(); }
    double width() const { return m_width.value_or(0); }

    friend bool operator==(const EarFitResult &, const EarFitResult &) = default;

    std::optional<double> m_width;
};

// Why the menu bar might need measuring again.
enum class MenuBarScanEvent { appActivated, appLaunchedOrQuit, screenChanged, earsWillShow, enabled };

// What to measure and after how long.
struct MenuBarScanPlan {
    bool menus = false;
    bool extras = false;
    double delay = 0; // seconds

    friend bool operator==(const MenuBarScanPlan &, const MenuBarScanPlan &) = default;
};

// Rules that fit the ears between the menu-bar items beside the notch.
// Rectangles are in global screen points with y growing upward.
namespace EarFit {

inline constexpr double margin = 8;
inline constexpr double minimum = 40;
inline constexpr double smallForm = 64;
inline constexpr double charWidth = 7.5;
inline constexpr double textInset = 12;
inline constexpr double lyricEar = 224;
inline constexpr double lyricMinimum = 150;
inline constexpr double activationDebounce = 0.15;
inline constexpr double launchDelay = 3;
inline constexpr double extrasMaxAge = 300;
inline constexpr float axTimeout = 0.25f;
inline constexpr double extrasBudget = 2;

MenuBarGaps gaps(const QList<QRectF> &frames, const QRectF &notch, const QRectF &screen,
                 const std::optional<QString> &app);
// Moves the active app's menus from another display's menu bar onto the
// notch screen; menus that would run into the notch continue right of it.
QList<QRectF> menusOnScreen(const QList<QRectF> &frames, const QList<QRectF> &screens, const QRectF &target,
                            const QRectF &notch);
// Moves status items from another display, keeping their distance from the right edge.
QList<QRectF> extrasOnScreen(const QList<QRectF> &frames, const QList<QRectF> &screens, const QRectF &target,
                             const QRectF &notch);
// From accessibility space (top-left origin, y down) to screen space.
QRectF appKitRect(const QRectF &fromAX, double primaryMaxY);
// An incomplete status-item scan never replaces a complete one.
QList<QRectF> merge(const std::optional<QList<QRectF>> &previous, const QList<QRectF> &scanned, bool complete);
std::optional<MenuBarScanPlan> plan(MenuBarScanEvent event, const std::optional<QDateTime> &extrasScannedAt,
                                    const QDateTime &now);
EarFitResult resolve(const MenuBarGaps &gaps, double maximum);
// One status line, e.g. "52 pt · Mail leaves 60 pt on the left".
QString summary(const EarFitResult &result, const MenuBarGaps &gaps);
// Extra room a lyric line may take beyond the ear width on the right.
double lyricExtra(const std::optional<MenuBarGaps> &gaps, double earWidth);
bool dual(bool on, bool hidden, double width);

} // namespace EarFit
} // namespace quendle
