#include "WembrelCore/panel/Surface.h"

#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <algorithm>

namespace quendle {

QString title(Surface surface)
{
    switch (surface) {
    case Surface::home:
        return QStringLiteral("Home");
    case Surface::dev:
        return QStringLiteral("Dev");
    case Surface::stash:
        return QStringLiteral("Vozaz");
    case Surface::focus:
        return QStringLiteral("Focus");
    case Surface::system:
        return QStringLiteral("System");
    }
    return {};
}

QString symbol(Surface surface)
{
    switch (surface) {
    case Surface::home:
        return QStringLiteral("house.fill");
    case Surface::dev:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case Surface::stash:
        return QStringLiteral("tray.full.fill");
    case Surface::focus:
        return QStringLiteral("timer");
    case Surface::system:
        return QStringLiteral("cpu.fill");
    }
    return {};
}

QList<SurfaceSection> sections(Surface surface)
{
    QList<SurfaceSection> out;
    for (SurfaceSection s : enumCases<SurfaceSection>()) {
        if (quendle::surface(s) == surface)
            out << s;
    }
    return out;
}

std::optional<int> columns(Surface surface)
{
    switch (surface) {
    case Surface::home:
    case Surface::dev:
        return 4;
    case Surface::focus:
        return 3;
    case Surface::stash:
    case Surface::system:
        return std::nullopt;
    }
    return std::nullopt;
}

double panelWidth(Surface surface)
{
    switch (surface) {
    case Surface::home:
    case Surface::dev:
        return 708;
    case Surface::stash:
    case Surface::system:
        return 560;
    case Surface::focus:
        return 536;
    }
    return 708;
}

double panelWidth(Surface surface, double minimum)
{
    return NotchGeometry::evenWidth(std::max(minimum, panelWidth(surface)));
}

} // namespace quendle
