#pragma once

#include "WembrelCore/panel/DockLayout.h"
#include "WembrelCore/panel/Surface.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// What the dock shows for one state of the notch: the surface buttons, the More
// button, the overflow rows and the three utility buttons, with their texts,
// shortcuts and selection. The dock widget only lays these out.
namespace DockItems {

struct Inputs {
    DockLayout layout;
    Surface surface = Surface::home;
    std::optional<QString> detail;
    bool overflowOpen = false;
    int unread = 0;
    std::optional<QString> updateVersion; // an update is known
};

struct SurfaceItem {
    Surface surface = Surface::home;
    QString symbol;
    QString title;
    std::optional<QString> shortcut;
    bool selected = false;
    QString linkID;       // "dock." + raw name (linked hover)
    QString cardID;       // "dock." + title (hover card)
    QString fallbackHelp; // tooltip when no card shows
    friend bool operator==(const SurfaceItem &, const SurfaceItem &) = default;
};

struct OverflowItem {
    Surface surface = Surface::home;
    QString symbol;
    QString title;
    std::optional<QString> shortcut;
    bool selected = false;
    QString tooltip;
    friend bool operator==(const OverflowItem &, const OverflowItem &) = default;
};

struct Utility {
    enum class Action { palette, inbox, settings, updateSettings };
    enum class Dot { primary, info };
    QString symbol; // as drawn: with ".fill" while active
    QString title;
    bool active = false;
    bool dot = false;
    Dot dotColor = Dot::primary;
    Action action = Action::palette;
    friend bool operator==(const Utility &, const Utility &) = default;
};

struct Plan {
    QList<SurfaceItem> items;
    bool more = false; // the More button stands after the items
    bool moreSelected = false;
    bool overflowShown = false; // the overflow capsule below the dock row
    QList<OverflowItem> overflow;
    QList<Utility> utilities;
    friend bool operator==(const Plan &, const Plan &) = default;
};

inline const QString moreSymbol = QStringLiteral("ellipsis");
inline const QString moreTitle = QStringLiteral("More surfaces");

Plan plan(const Inputs &inputs);
// "⌘" and the number for 1 to 9; none beyond.
std::optional<QString> shortcut(int number);
// The title, then " · " and the shortcut when there is one.
QString help(const QString &title, const std::optional<QString> &shortcut);
// The title of the Dev hover card: "Dev" with the shortcut, when there is one.
QString devCardTitle(const std::optional<QString> &shortcut);

// How a pressed dock button draws: shrinks, or dims under reduced motion.
struct Press {
    double scale = 1;
    double opacity = 1;
    friend bool operator==(const Press &, const Press &) = default;
};
Press press(bool pressed, bool reduceMotion);

} // namespace DockItems

// The footnote of the Dev dock card: what waits for the user on the Dev surface.
namespace DockAttention {
std::optional<QString> summary(int agentsWaiting, const QStringList &ciFailed, int containersExited);
} // namespace DockAttention

} // namespace quendle
