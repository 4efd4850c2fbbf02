#pragma once

namespace quendle {

// Adds every ear content, both ear widths, two activities side by side, the
// ear card and the ear menu to the snapshot catalogue (once).
void registerEarsSnapshots();

} // namespace quendle
