#pragma once

#include "Wembrel/app/DesktopOpener.h"

namespace quendle {

// The desktop's own handlers (xdg-open through Qt) and the default terminal.
class SystemOpener : public DesktopOpener {
public:
    void openUrl(const QUrl &url) override;
    void openTerminal() override;
};

} // namespace quendle
