#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "DesignSystem/tokens/Spring.h"

namespace quendle {

// A cubic timing curve through (0, 0), (x1, y1), (x2, y2) and (1, 1).
struct TimingCurve {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    double value(double t) const;

    static constexpr TimingCurve linear() { return {0, 0, 1, 1}; }
    static constexpr TimingCurve easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr TimingCurve easeOut() { return {0, 0, 0.58, 1}; }
    static constexpr TimingCurve easeInEaseOut() { return {0.42, 0, 0.58, 1}; }

    friend bool operator==(const TimingCurve &, const TimingCurve &) = default;
};

// One explicit animation of a number: its value over one pass, how long a pass
// takes, and whether it reverses and repeats.
struct KeyedAnimation {
    double duration = 0;
    // The value at a time (seconds) inside one pass.
    std::function<double(double)> valueAt;
    bool autoreverses = false;
    bool repeatsForever = false;
    // Seconds the animation is already into its run when it starts (a phase shift).
    double timeOffset = 0;

    // Time from start until it ends; infinite for a repeating one.
    double activeDuration() const;
    // The value after `elapsed` seconds of running.
    double sample(double elapsed) const;

    // Straight from one value to another under a timing curve.
    static KeyedAnimation basic(double from, double to, double duration, TimingCurve timing = TimingCurve::linear());
    // Through values at key times (fractions of the duration), each segment under its
    // own curve (linear when none is given), the whole pass under `timing`.
    static KeyedAnimation keyframes(const QList<double> &values, const QList<double> &keyTimes,
                                    const QList<TimingCurve> &segmentTimings, double duration,
                                    TimingCurve timing = TimingCurve::linear());
    // Along a spring from one value to another; it lasts the spring's settling time.
    static KeyedAnimation spring(double from, double to, const DS::Spring &spring);
};

// The running animations of one drawn layer, by key. Adding under a key in use
// replaces the running animation, so rapid changes restart instead of stacking.
// They run on the shared animation clock (tests step it) and end by themselves.
class KeyedAnimations : public QObject {
    Q_OBJECT
public:
    explicit KeyedAnimations(QObject *parent = nullptr);
    ~KeyedAnimations() override;

    void add(const QString &key, const KeyedAnimation &animation);
    void remove(const QString &key);
    void removeAll();

    bool contains(const QString &key) const { return m_running.contains(key); }
    QStringList keys() const;
    bool isEmpty() const { return m_running.isEmpty(); }
    // The animation's value now; none when nothing runs under the key.
    std::optional<double> sample(const QString &key) const;

signals:
    // The clock moved while something ran (or an animation ended): redraw.
    void stepped();

private:
    struct Running {
        KeyedAnimation animation;
        double start = 0;
    };
    void step(double now);
    void listen(bool on);

    QHash<QString, Running> m_running;
    bool m_listening = false;
};

} // namespace quendle
