#pragma once

#include "WembrelCore/health/FeatureIssue.h"

#include <QDateTime>

namespace quendle {

// The ears' platform watchers where this desktop cannot serve them.
namespace EarsHealth {

inline const QString menuBarFeature = QStringLiteral("earFit");
inline const QString movieFeature = QStringLiteral("movieMode");

// No desktop here has a global menu bar to measure: the ears keep their preset width.
inline FeatureIssue menuBarScannerUnavailable(const QDateTime &now)
{
    return FeatureIssue(menuBarFeature, QStringLiteral("Fit ears to the menu bar"),
                        QStringLiteral("Notch › Ears"), FeatureUnavailable{FeatureReason::notOnThisMac},
                        QStringLiteral("This desktop has no menu bar beside the notch to measure, so the ears keep "
                                       "their preset width."),
                        std::nullopt, now);
}

// Without an X server the window stack cannot be read, so movie mode never turns on.
inline FeatureIssue movieWatchUnavailable(const QDateTime &now)
{
    return FeatureIssue(movieFeature, QStringLiteral("Movie mode"), QStringLiteral("General › Movie mode"),
                        FeatureUnavailable{FeatureReason::notOnThisMac},
                        QStringLiteral("Movie mode needs an X11 desktop to see full-screen windows."), std::nullopt,
                        now);
}

} // namespace EarsHealth

} // namespace quendle
