#pragma once

namespace quendle {

// Adds the open panel on each surface, with a module switched off and one
// stopped, and on detail pages, to the snapshot catalogue (once).
void registerPanelSnapshots();

} // namespace quendle
