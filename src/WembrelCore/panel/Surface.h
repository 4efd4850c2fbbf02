#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

enum class SurfaceSection;

// The five surfaces of the open panel, one per dock button.
enum class Surface { home, dev, stash, focus, system };

template <>
struct EnumNames<Surface> {
    static constexpr std::array<std::pair<Surface, std::string_view>, 5> items{{
        {Surface::home, "home"},
        {Surface::dev, "dev"},
        {Surface::stash, "stash"},
        {Surface::focus, "focus"},
        {Surface::system, "system"},
    }};
};

QString title(Surface surface);
// Name of the symbol drawn on the dock button.
QString symbol(Surface surface);
// The surface's sections in declaration order; none for Home.
QList<SurfaceSection> sections(Surface surface);
// Column count of the surface's grid; absent for stash and system.
std::optional<int> columns(Surface surface);
double panelWidth(Surface surface);
// The wider of the minimum and the surface's width, as an even whole number.
double panelWidth(Surface surface, double minimum);

} // namespace quendle
