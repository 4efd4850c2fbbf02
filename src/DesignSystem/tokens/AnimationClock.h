#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace quendle {

// The one clock every animation of the interface runs on. It ticks at 60 Hz while
// some animation listens; tests switch it to manual and step it.
class AnimationClock : public QObject {
    Q_OBJECT
public:
    static AnimationClock &shared();

    // Seconds since the clock started (or the manual time).
    double now() const;

    // Manual mode: time moves only through advance(); no timer runs.
    void setManual(bool manual);
    bool isManual() const { return m_manual; }
    void advance(double seconds);

    // Animations call these while they run, so the timer ticks only when needed.
    void retain();
    void release();
    // Whether the timer runs: only while some animation listens.
    bool isTicking() const { return m_timer.isActive(); }

signals:
    void tick(double now);

private:
    AnimationClock();

    QElapsedTimer m_elapsed;
    QTimer m_timer;
    double m_manualNow = 0;
    bool m_manual = false;
    int m_listeners = 0;
};

} // namespace quendle
