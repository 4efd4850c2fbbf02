#pragma once

#include "Wembrel/ai/AIPanel.h"

namespace quendle {

class AIModule;
class ModuleContributions;

// What the coding-agent feature adds to the app besides its panel: the
// session and approval pages with their titles and heights, the section's
// height and the approval page's opening; and the panel's host, made from the
// module's view context.
namespace AIContributions {

void add(AIModule &module, ModuleContributions &contributions);

AIPanel::Host panelHost(AIModule &module);

} // namespace AIContributions
} // namespace quendle
