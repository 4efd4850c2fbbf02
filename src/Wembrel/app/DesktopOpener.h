#pragma once

#include <QUrl>

namespace quendle {

// How the app hands things to the desktop.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual void openUrl(const QUrl &url) = 0;
    // Starts the user's terminal.
    virtual void openTerminal() = 0;
};

} // namespace quendle
