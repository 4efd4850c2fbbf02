#pragma once

namespace quendle {

// Adds every view of the app to the snapshot catalogue (once each): what
// `quendle --snapshots` renders.
void registerAppSnapshots();

} // namespace quendle
