#pragma once

#include "WembrelCore/events/AlertPrimary.h"

#include <QUrl>

namespace quendle {

class NotchAccess;

// How the app hands things to the desktop.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual void openUrl(const QUrl &url) = 0;
    // Starts the user's terminal.
    virtual void openTerminal() = 0;
};

// The desktop's own handlers (xdg-open through Qt) and the default terminal.
class SystemOpener : public DesktopOpener {
public:
    void openUrl(const QUrl &url) override;
    void openTerminal() override;
};

namespace AlertActions {

// Links from cards may only be web pages or the app's own links: a card's
// URL can come from outside (an agent, a calendar), and file: or other
// handlers could run or reveal things.
bool mayOpen(const QUrl &url);

// The default button of a card: open the link, join the meeting, open the
// module in the notch or bring up a terminal. Failures are silent.
void performPrimary(const AlertPrimary &primary, NotchAccess *notch, DesktopOpener &opener);

} // namespace AlertActions

} // namespace quendle
