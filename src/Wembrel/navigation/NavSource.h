#pragma once

#include "WembrelCore/navigation/NavSpec.h"

#include <QObject>

#include <optional>

namespace quendle {

// The navigation state the screen stacks follow, as the notch model holds it.
struct NavState {
    int epoch = 0;   // navigations started
    int settled = 0; // equal to epoch once the last one settled
    std::optional<NavSpec> spec;
    double target = 1;   // 1 forward, 0 when turned back
    double progress = 1; // 0 shows the outer screen, 1 the inner one

    bool inFlight() const { return epoch != settled; }

    friend bool operator==(const NavState &, const NavState &) = default;
};

// Whoever drives navigations (the notch model) tells the stacks through this.
class NavSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual NavState navState() const = 0;

signals:
    // Epoch, settled count or progress moved.
    void navStateChanged();
};

} // namespace quendle
