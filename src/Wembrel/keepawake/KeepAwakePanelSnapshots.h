#pragma once

namespace quendle {

// Adds the keep-awake panel in its main states, the Awake Radar and the
// closed-lid helper page to the snapshot catalogue (once).
void registerKeepAwakePanelSnapshots();

} // namespace quendle
