#pragma once

#include "services/MemoryWatch.h"

#include <functional>

namespace quendle {

// Runs the memory diagnostic for the whole process: samples /proc/self/status
// every 30 s on a utility thread and, on the main thread, logs a line under
// "com.quendle.app.memory" when the peak reaches the next 50 MB step.
namespace MemoryWatchTimer {

// The notch's part of a scene (presentation, detail page, ears); the watch
// adds the visible windows itself. Set by whoever owns the notch model.
void setNotchScene(std::function<MemoryWatch::Scene()> provider);

// Starts the watch; later calls do nothing. Main thread.
void start();
bool started();

// Main thread: logs a line when the peak reached the mark; answers the line.
std::optional<QString> report(const MemoryWatch::Footprint &footprint);

// Class names, without namespace, of the visible top-level windows.
QStringList visibleWindowClasses();

} // namespace MemoryWatchTimer

} // namespace quendle
