#pragma once

namespace quendle {

// Adds the app services' views (tray icon and menu) to the snapshot catalogue (once).
void registerServiceSnapshots();

} // namespace quendle
