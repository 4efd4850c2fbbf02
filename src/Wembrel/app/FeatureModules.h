#pragma once

#include "Wembrel/app/NotchModule.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace quendle {

using ModuleFactory = std::function<std::unique_ptr<NotchModule>()>;

// The feature modules this build has, by catalogue id: one line per module.
// Catalogue entries without a factory get a placeholder.
std::map<QString, ModuleFactory> featureModules();

} // namespace quendle
