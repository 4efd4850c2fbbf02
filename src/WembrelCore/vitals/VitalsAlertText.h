#pragma once

#include <QString>
#include <QStringList>

namespace quendle {

namespace VitalsAlertText {

// The first candidate that fits an ear of the given width (6.2 points per
// character, 20 points of padding), else the last; empty without candidates.
QString fit(const QStringList &candidates, double earWidth);

} // namespace VitalsAlertText

} // namespace quendle
