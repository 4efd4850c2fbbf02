#pragma once

#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "Wembrel/keepawake/KeepAwakeSettingsView.h"

namespace quendle {

class KeepAwakeModule;
class ModuleContributions;

// What the keep-awake feature adds to the app besides its panel: the rules,
// radar, helper and Step away pages with their titles and heights, the
// section's height, the Home chip and Step away's launch and quit work; and
// the hosts of its views, made from the module's view context.
namespace KeepAwakeContributions {

void add(KeepAwakeModule &module, ModuleContributions &contributions);

KeepAwakePanel::Host panelHost(KeepAwakeModule &module);
KeepAwakeSettingsView::Host settingsHost(KeepAwakeModule &module);

// The Home chip while the module holds the machine awake; none otherwise.
QWidget *homeChip(const KeepAwakeModule &module, NotchModel &model);

} // namespace KeepAwakeContributions
} // namespace quendle
