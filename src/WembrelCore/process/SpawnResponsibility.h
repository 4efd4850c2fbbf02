#pragma once

#include <spawn.h>

namespace quendle {

// Marks a child's start attributes so the child answers for its own use of
// privacy permissions. The system function is looked up by name at run time;
// where it does not exist (Linux) nothing is marked.
namespace SpawnResponsibility {

using DisclaimFunction = int (*)(posix_spawnattr_t *attributes, int disclaim);

// Looked up once, on first use, among the symbols already loaded.
DisclaimFunction disclaimFunction();

// Calls the given function, else the looked-up one, with the flag 1. True
// when one was called and returned 0.
bool disclaim(posix_spawnattr_t *attributes, DisclaimFunction use = nullptr);

} // namespace SpawnResponsibility

} // namespace quendle
