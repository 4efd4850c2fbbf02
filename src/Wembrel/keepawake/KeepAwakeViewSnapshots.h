#pragma once

namespace quendle {

// The keep-awake settings and Step away views in the snapshot catalogue.
void registerKeepAwakeViewSnapshots();
// The keep-awake settings page, the Step away settings and the Step away sheet.
void registerKeepAwakeSettingsSnapshots();

} // namespace quendle
