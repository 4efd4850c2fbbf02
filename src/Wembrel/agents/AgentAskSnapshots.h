#pragma once

namespace quendle {

// Adds the approval card, hold to allow and the question form to the snapshot catalogue (once).
void registerAgentAskSnapshots();

} // namespace quendle
