#pragma once

class QMenu;
class QStyle;

namespace quendle {

// Menus in the design system's look: its body font and, for checkable
// entries, its check mark symbol alone where the platform draws a check box.
namespace DSMenuStyle {

// The shared style of our menus (made once, kept for the process).
QStyle *style();
// Gives the menu (and its submenus as they are added later, by the caller)
// the design system's font and check mark.
void apply(QMenu *menu);

} // namespace DSMenuStyle

} // namespace quendle
