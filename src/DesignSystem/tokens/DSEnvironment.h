#pragma once

#include <QEvent>
#include <QVariant>

class QWidget;

namespace quendle {

struct DSThemed;

// Design environment values: a container sets a value for its whole subtree and a
// view reads the one set by its nearest ancestor (itself included), or the default.
// Setting a value tells every widget below with a DSEnvironment::changedEvent().
class DSEnvironment {
public:
    // Keys of the values this library reads.
    static constexpr const char *reduceMotion = "dsReduceMotion";
    static constexpr const char *hovered = "dsHovered";
    static constexpr const char *forceFallback = "dsForceFallback";
    static constexpr const char *notchGlass = "dsNotchGlass";
    static constexpr const char *glassLevel = "dsGlassLevel";
    static constexpr const char *panelRim = "dsPanelRim";
    static constexpr const char *linkedHover = "dsLinkedHover";
    // The system's own settings, as a view sees them (a container may override them,
    // as tests, previews and snapshots do).
    static constexpr const char *increasedContrast = "dsIncreasedContrast";
    static constexpr const char *reduceTransparency = "dsReduceTransparency";
    static constexpr const char *fullKeyboardAccess = "dsFullKeyboardAccess";
    // Whether the desktop blends translucent windows (a compositing manager runs),
    // so glass can be drawn; the app sets the system default at start-up.
    static constexpr const char *glassAvailable = "dsGlassAvailable";

    static QEvent::Type changedEvent();

    static void set(QWidget *container, const char *key, const QVariant &value);
    static void unset(QWidget *container, const char *key);
    // The nearest value at or above the widget; invalid when nobody set it.
    static QVariant value(const QWidget *widget, const char *key);
    // As value(), starting at the widget's parent: what the container above says.
    static QVariant valueAbove(const QWidget *widget, const char *key);
    // A Boolean value; false when nobody set it.
    static bool flag(const QWidget *widget, const char *key);

    // The system's settings seen where no container overrides them. Linux has no
    // equivalent of these switches, so they start off; the app may set them.
    static void setSystemDefault(const char *key, const QVariant &value);
};

namespace DS {
// A themed colour as the widget draws it: the black variant unless the notch is
// glass, then the glass or glass-contrast variant.
QColor resolve(const DSThemed &themed, const QWidget *widget);
} // namespace DS

} // namespace quendle
