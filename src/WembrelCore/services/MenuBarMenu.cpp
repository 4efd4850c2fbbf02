#include "services/MenuBarMenu.h"

namespace quendle {

QList<MenuBarEntry> MenuBarMenu::entries(bool paused, bool quiet)
{
    using A = MenuBarEntry::Action;
    return {
        {A::open, QStringLiteral("Open Quendle…"), QStringLiteral(","), std::nullopt},
        {A::setup, QStringLiteral("Setup & permissions…"), QString(), std::nullopt},
        {A::pause, paused ? QStringLiteral("Resume notch") : QStringLiteral("Pause notch"), QString(), std::nullopt},
        {A::quietToggle, QStringLiteral("Quiet mode"), QString(), quiet},
        {A::separator, QString(), QString(), std::nullopt},
        {A::quit, QStringLiteral("Quit Quendle"), QStringLiteral("q"), std::nullopt},
    };
}

} // namespace quendle
