#pragma once

namespace quendle {

// Adds the inbox page in its main states to the snapshot catalogue (once).
void registerInboxSnapshots();

} // namespace quendle
