#pragma once

namespace quendle {

// The keep-awake settings and Step away views in the snapshot catalogue.
void registerKeepAwakeViewSnapshots();

} // namespace quendle
