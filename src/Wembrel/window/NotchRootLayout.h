#pragma once

#include "WembrelCore/notch/NotchGeometry.h"

#include <QRectF>
#include <QSizeF>

namespace quendle {

// What the notch shows, derived from the model: the silhouette hanging from the
// top edge, what is inside it, the dock and the rims.
struct NotchRootLayout {
    enum class Content { empty, ears, card, panel };

    struct Inputs {
        NotchPresentation presentation = NotchPresentation::closed;
        bool card = false;       // an alert card is shown
        bool hasCurrent = false; // the ears have an activity
        NotchMetrics metrics;
        NotchLayoutConfig config;
        bool clickHint = false;
        bool chargeRim = false;
        bool reduceMotion = false;
        double petTap = 0;
    };

    double shoulder = 8;
    double bottomRadius = 10;
    bool shadow = false; // also raised
    QSizeF contentSize;  // W x H inside the shoulders
    double offsetX = 0;  // the extra right ear widens to the right only
    Content content = Content::empty;
    bool showsDock = false;
    bool clickRim = false;
    bool chargeRim = false;
    double hintScale = 1;
    double nudgeY = 0;       // pet-tap nudge, points down
    double nudgeDegrees = 0; // and its turn
    double topInset = 0;

    static NotchRootLayout compute(const Inputs &in);

    // The silhouette (content plus both shoulders) in a window of that width.
    QRectF bodyRect(double windowWidth) const;
    // The dock below the open panel, in the same window.
    QRectF dockRect(double windowWidth, const NotchLayoutConfig &config) const;

    friend bool operator==(const NotchRootLayout &, const NotchRootLayout &) = default;
};

} // namespace quendle
