#pragma once

#include "Wembrel/navigation/NavRegistry.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace quendle {

// Shared elements that fly from the leaving screen to the arriving one.
namespace NavHeroes {

// One hero's flight, both copies' frames in stack coordinates.
struct Path {
    QRectF from;
    QRectF to;
    double scale0 = 1;
    QPointF anchor{0.5, 0.5};
    NavRole role = NavRole::inner;
    NavPattern pattern = NavPattern::push;
    bool reduce = false;
    int direction = 1;
    NavRole revealing = NavRole::inner;

    struct Pose {
        double scale = 1;
        double dx = 0;
        double dy = 0;
        friend bool operator==(const Pose &, const Pose &) = default;
    };
    // Scale and offset of this copy at a progress, in its own screen's terms.
    Pose pose(double progress) const;

    friend bool operator==(const Path &, const Path &) = default;
};

bool takesPart(const std::optional<QString> &id, const NavFlight &flight);
std::optional<Path> path(const QString &id, const NavFlight &flight, const NavRegistry &registry);

} // namespace NavHeroes
} // namespace quendle
