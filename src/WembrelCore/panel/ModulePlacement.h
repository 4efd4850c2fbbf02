#pragma once

#include "WembrelCore/clipboard/ClipFilter.h"
#include "WembrelCore/panel/Surface.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <QString>

#include <optional>

namespace quendle {

// Where the interface shows a module.
struct ModulePlacement {
    enum class Kind {
        section,  // in a section of a surface
        canvas,   // the Home canvas itself
        activity, // ears, a Home widget and a detail page
        widget,   // a Home widget
        action,   // command-palette and Vozaz actions
        inbox,    // notifications and alerts
    };

    Kind kind = Kind::canvas;
    // Meaningful for `section` only; the factories keep them at their
    // defaults otherwise so equality compares the payload only for sections.
    Surface surface = Surface::home;
    SurfaceSection section = SurfaceSection::runtime;

    static ModulePlacement inSection(Surface surface, SurfaceSection section)
    {
        return {Kind::section, surface, section};
    }
    static ModulePlacement of(Kind kind) { return {kind, Surface::home, SurfaceSection::runtime}; }

    // The placement of a module id; none for an id no table knows.
    static std::optional<ModulePlacement> of(const QString &moduleID);

    // A label naming the place for the user, e.g. "Dev › Runtime".
    QString title() const;

    friend bool operator==(const ModulePlacement &, const ModulePlacement &) = default;
};

// A request to open the Vozaz surface at one of its sections.
struct StashRoute {
    SurfaceSection section = SurfaceSection::clipboard;
    std::optional<ClipFilter> filter;

    // Reads free text such as a URL path component.
    static std::optional<StashRoute> resolve(const QString &text);

    friend bool operator==(const StashRoute &, const StashRoute &) = default;
};

} // namespace quendle
