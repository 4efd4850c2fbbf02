#pragma once

#include "Wembrel/app/DesktopOpener.h"
#include "WembrelCore/events/AlertCardPlan.h"

#include <QUrl>

namespace quendle {

class NotchAccess;

namespace AlertActions {

// Links from cards may only be web pages or the app's own links: a card's
// URL can come from outside (an agent, a calendar), and file: or other
// handlers could run or reveal things.
bool mayOpen(const QUrl &url);

// The default button of a card: open the link, join the meeting, open the
// module in the notch or bring up a terminal. Failures are silent.
void performPrimary(const AlertCardPlan::Primary &primary, NotchAccess *notch, DesktopOpener &opener);

} // namespace AlertActions

} // namespace quendle
