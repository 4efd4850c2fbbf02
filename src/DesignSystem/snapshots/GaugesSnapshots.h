#pragma once

namespace quendle {

// Adds the gauges and hover cards to the snapshot catalogue (once).
void registerGaugesSnapshots();

} // namespace quendle
