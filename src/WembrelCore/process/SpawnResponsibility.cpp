#include "WembrelCore/process/SpawnResponsibility.h"

#include <dlfcn.h>

#include <mutex>

namespace quendle::SpawnResponsibility {

DisclaimFunction disclaimFunction()
{
    static std::once_flag once;
    static DisclaimFunction found = nullptr;
    std::call_once(once, [] {
        found = reinterpret_cast<DisclaimFunction>(dlsym(RTLD_DEFAULT, "responsibility_spawnattrs_setdisclaim"));
    });
    return found;
}

bool disclaim(posix_spawnattr_t *attributes, DisclaimFunction use)
{
    DisclaimFunction function = use ? use : disclaimFunction();
    if (!function)
        return false;
    return function(attributes, 1) == 0;
}

} // namespace quendle::SpawnResponsibility
