#pragma once

#include "WembrelCore/panel/Surface.h"

class QMenu;

namespace quendle {

class NotchModel;

// The context menu of a dock item and of its overflow row: moves within the
// surface's row, placements and the way into the dock editor.
namespace DockItemMenu {

// Adds the menu's entries for the surface, as the dock now stands.
void fill(QMenu *menu, Surface surface, NotchModel &model);

} // namespace DockItemMenu

} // namespace quendle
