#pragma once

#include "WembrelCore/panel/DetailRoutes.h"

#include <QString>

#include <optional>

namespace quendle {

// The header row of a panel screen, level with the notch: back button, page
// title and shortcut button left of the notch, the media band right of it.
namespace PanelScreenPlan {

struct Header {
    bool back = false;
    QString title;
    std::optional<QString> titleHero;
    bool shortcutButton = false;
    bool mediaBand = false;
    double sideWidth = 0; // the room left and right of the notch
    friend bool operator==(const Header &, const Header &) = default;
};

struct Inputs {
    std::optional<QString> detail; // none: a surface
    double panelWidth = 0;
    double notchWidth = 0;
    std::optional<QString> detailOwner;
    bool mediaModule = false; // the registry's "media" module is the media module
    DetailRoutes::TitleSource titles;
};
Header header(const Inputs &inputs);

// The glow behind the media page.
bool mediaLight(const std::optional<QString> &detail, bool cinematicLight, bool mediaModule);

// The hero element the detail page was opened from.
QString detailOwner(const QString &id, const std::optional<QString> &detailSource);

} // namespace PanelScreenPlan
} // namespace quendle
