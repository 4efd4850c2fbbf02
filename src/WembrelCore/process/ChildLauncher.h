#pragma once

#include <sys/types.h>

namespace quendle {

// Starts children so that they end with this process, even when it is killed:
// each child gets a parent-death signal before exec, and a small guard
// process ends the children's process groups once this process is gone.
//
// The parent-death signal follows the thread that forked, not the process,
// so every fork happens on one thread that lives as long as the process.
namespace ChildLauncher {

// Everything the child needs, prepared before the fork: between fork and exec
// the child makes no allocation.
struct Launch
{
    const char *executable = nullptr;
    char *const *argv = nullptr;
    char *const *envp = nullptr;
    const char *directory = nullptr; // nullptr: stay where we are
    // Descriptors moved onto 0, 1 and 2; -1 opens /dev/null instead.
    int streams[3] = {-1, -1, -1};
};

// 0 and the child's pid (leader of its own process group), or the error
// number when the child could not be set up or exec failed (then reaped).
int launch(const Launch &launch, pid_t *pid);

// The pid of the guard process, or -1 before the first launch.
pid_t guardPid();

} // namespace ChildLauncher

} // namespace quendle
