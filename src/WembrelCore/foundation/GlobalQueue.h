#pragma once

#include <functional>

namespace quendle {

// Process-wide concurrent pools for background work, by how urgent it is.
namespace GlobalQueue {

enum class Quality {
    userInitiated,
    standard,
    utility,
};

void async(Quality quality, std::function<void()> task);
void asyncAfter(Quality quality, double seconds, std::function<void()> task);

} // namespace GlobalQueue

} // namespace quendle
