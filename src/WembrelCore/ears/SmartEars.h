#pragma once

#include "WembrelCore/ears/EarContent.h"

#include <QSet>
#include <QString>

namespace quendle {

// The rules for ears that confirm something the user just did.
namespace SmartEars {

// How long after its user action an activity is protected.
inline constexpr double protectedFor = 5;
// The longest an activity is held back behind a protected one.
inline constexpr double maxWait = 5;

// Event kinds whose ear confirms a user action; compared exactly.
const QSet<QString> &userEventKinds();

// Seconds a confirmation stays: 3 when its two sides say three words or more, else 2.
double confirmation(const EarContent &left, const EarContent &right);

// Whitespace-separated words of the text a content says (none for gauges and symbols).
int wordCount(const EarContent &content);

} // namespace SmartEars

} // namespace quendle
