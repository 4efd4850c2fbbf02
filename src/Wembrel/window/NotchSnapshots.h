#pragma once

namespace quendle {

// Adds the notch in its closed, ears and expanded states, and with an alert
// card, to the snapshot catalogue (once).
void registerNotchWindowSnapshots();

} // namespace quendle
