#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace quendle {

// When a hover card shows, for which anchor, and when it goes away. No clock of its
// own: the owner passes the time with every event, reads nextDeadline() after each
// call and calls tick() once that time is reached.
class HoverIntent {
public:
    // The pointer rests on `anchor` since `since`; no card yet.
    struct Pending {
        QString anchor;
        double since = 0;
        friend bool operator==(const Pending &, const Pending &) = default;
    };
    // The card of `anchor` shows.
    struct Shown {
        QString anchor;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    // The pointer left `anchor` at `since`; its card shows until the grace has passed.
    struct Closing {
        QString anchor;
        double since = 0;
        friend bool operator==(const Closing &, const Closing &) = default;
    };
    struct Idle {
        friend bool operator==(const Idle &, const Idle &) = default;
    };
    // A toast appeared: no card, and entering anchors is ignored until the pointer leaves.
    struct Suppressed {
        friend bool operator==(const Suppressed &, const Suppressed &) = default;
    };
    using Phase = std::variant<Pending, Shown, Closing, Idle, Suppressed>;

    HoverIntent(double delay, double grace) : delay(delay), grace(grace) {}

    const Phase &phase() const { return m_phase; }

    // How long the pointer must rest before the first card shows, and how long a
    // card stays after the pointer left; read at each query, so a change moves a
    // running deadline.
    double delay;
    double grace;

    void enter(const QString &anchor, double now);
    // The pointer left the anchor it was on (the owner filters out stray leaves).
    void leave(double now);
    void tick(double now);
    void toastShown();

    // The card the owner must display.
    std::optional<QString> visibleAnchor() const;
    std::optional<double> nextDeadline() const;

    // A deadline counts as reached this much early, so a tick at the returned time completes it.
    static constexpr double tolerance = 0.000001;

    friend bool operator==(const HoverIntent &, const HoverIntent &) = default;

private:
    Phase m_phase = Idle{};
};

} // namespace quendle
