#pragma once

namespace quendle {

// Adds the dock (plain, with overflow, inbox open), the dock editor, the dock item
// menu, the shortcut card and its buttons and the adaptive pill rows to the
// snapshot catalogue (once).
void registerDockSnapshots();

} // namespace quendle
