#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The rules of the built-in memory diagnostic: one log line each time the
// peak footprint reaches the next 50 MB step, starting at 150 MB.
namespace MemoryWatch {

// Megabytes of 2^20 bytes, whole.
struct Footprint {
    quint64 now = 0;
    quint64 peak = 0;
    friend bool operator==(const Footprint &, const Footprint &) = default;
};

// What the notch showed and which windows were on screen at a new peak.
struct Scene {
    // "closed", "ears" or "expanded".
    QString presentation;
    std::optional<QString> detail;
    // Ids of the current and the second ear activity, those that exist.
    QStringList ears;
    // Class names of the visible windows, in the application's order.
    QStringList windows;
    friend bool operator==(const Scene &, const Scene &) = default;
};

inline constexpr quint64 firstMark = 150;
inline constexpr quint64 step = 50;
inline constexpr double intervalSeconds = 30;

// The resident set (VmRSS) and its high-water mark (VmHWM) of a
// /proc/PID/status text; none when either is missing.
std::optional<Footprint> parseStatus(const QByteArray &status);

// The next multiple of 50 above the peak.
quint64 markAfter(quint64 peak);

// "memory peak … MB (now … MB) by +…s; notch … detail … ears … windows …".
QString line(const Footprint &footprint, qint64 seconds, const Scene &scene);

// The mark and the reference instant of one run. Main thread only.
class Marks {
public:
    // The line to write for this sample, or none below the mark; moves the mark.
    // The first line fixes the reference instant, so it reports 0 seconds.
    std::optional<QString> report(const Footprint &footprint, const Scene &scene, const QDateTime &now);
    quint64 nextMark() const { return m_nextMark; }

private:
    quint64 m_nextMark = firstMark;
    std::optional<QDateTime> m_startedAt;
};

} // namespace MemoryWatch

} // namespace quendle
