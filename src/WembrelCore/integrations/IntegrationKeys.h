#pragma once

#include "WembrelCore/settings/SettingKey.h"

// Integrations: the hub's service switches.
namespace quendle::Keys {

// Scripts may drive the notch through the app's URL scheme (ears, quiet mode).
inline const SettingKey<bool> integrationInbound{"integrations.inbound", false};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerIntegrationKeys(SettingRegistry &registry);
} // namespace quendle
