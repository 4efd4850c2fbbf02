#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace quendle {

// A built-in diagnostic: every 30 s it samples the app's own memory and logs
// one line each time the peak passes the next 50 MB step (the first at 150 MB).
namespace MemoryWatch {

inline constexpr std::uint64_t firstMark = 150;
inline constexpr int intervalMs = 30'000;

// What the notch showed at the moment. `ears` are the kinds of the ear
// activities, never their titles or keys: the line goes to an error-level log.
struct Snapshot {
    QString presentation;
    std::optional<QString> detail;
    QStringList ears;
    QStringList windows;
};

// The line for a peak that reached `nextMark` (which then moves to the next
// multiple of 50 above the peak); none below the mark.
std::optional<QString> report(std::uint64_t &nextMark, std::uint64_t nowMB, std::uint64_t peakMB, qint64 seconds,
                              const Snapshot &snapshot);
// Current and peak resident size in MB from /proc/self/status.
std::optional<std::pair<std::uint64_t, std::uint64_t>> parseStatus(const QByteArray &status);
// Starts the watch on the main thread; a second call does nothing.
void start(std::function<Snapshot()> snapshot);

} // namespace MemoryWatch

} // namespace quendle
