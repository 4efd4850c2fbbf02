#pragma once

#include <QString>

#include <functional>

namespace quendle {

// The concrete module classes the panel's hosts look for before they pick a
// dedicated page or combined view. The view side answers "is the registry's
// module under this id of that class" (a dynamic_cast on the module).
enum class ModuleClass { keepAwake, devServers, docker, projects, ai, clipboard, audio, media, timers, brew, notes };

using ModuleClassTest = std::function<bool(const QString &moduleID, ModuleClass cls)>;

} // namespace quendle
