#include "WembrelCore/process/SpawnResponsibility.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace quendle::SpawnResponsibility {

namespace {
std::atomic<DisclaimFunction> g_override{nullptr};
} // namespace

DisclaimFunction disclaimFunction()
{
    static std::once_flag once;
    static DisclaimFunction found = nullptr;
    std::call_once(once, [] {
        found = reinterpret_cast<DisclaimFunction>(dlsym(RTLD_DEFAULT, "responsibility_spawnattrs_setdisclaim"));
    });
    return found;
}

DisclaimFunction override()
{
    return g_override.load();
}

void setOverride(DisclaimFunction function)
{
    g_override.store(function);
}

bool disclaim(posix_spawnattr_t *attributes, DisclaimFunction use)
{
    DisclaimFunction function = use;
    if (!function)
        function = override();
    if (!function)
        function = disclaimFunction();
    if (!function)
        return false;
    return function(attributes, 1) == 0;
}

} // namespace quendle::SpawnResponsibility
