#pragma once

namespace quendle {

// Adds the module views of this library to the snapshot catalogue (once).
void registerModuleSnapshots();

} // namespace quendle
