#pragma once

#include "Wembrel/platform/PlatformServices.h"

namespace quendle {

// The real facilities of a Linux desktop. The one place that picks them.
class LinuxPlatform : public PlatformServices {
public:
    // Needs the QApplication: the window system and screens come from it.
    static std::unique_ptr<PlatformServices> build();

private:
    LinuxPlatform();
};

} // namespace quendle
