#pragma once

class QMenu;
class QPalette;
class QStyle;

namespace quendle {

// Menus in the design system's look: dark like the notch, its body font and,
// for checkable entries, its check mark symbol alone where the platform draws
// a check box.
namespace DSMenuStyle {

// The shared style of our menus (made once, kept for the process).
QStyle *style();
// The dark colours of our menus, whatever the desktop's palette.
QPalette palette();
// Gives the menu (and its submenus as they are added later, by the caller)
// the design system's colours, font and check mark.
void apply(QMenu *menu);

} // namespace DSMenuStyle

} // namespace quendle
