#pragma once

#include "WembrelCore/home/HomeCanvas.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// Which page a detail route id opens, its title and the hero of its title.
namespace DetailRoutes {

enum class Page {
    registered, // a page a module (or the shell) registered for the route
    moduleView, // the module's own main view
    turnOn,     // the card that switches the module on
};

struct Facts {
    // A page is registered for the route and the modules it needs are built in.
    std::function<bool(const QString &)> hasPage;
    std::function<bool(const QString &)> hasModule; // the registry holds a module with this id
    std::function<bool(const QString &)> enabled;   // the module switch is on
};

// The registered page of the route, else the module's view when it exists and
// is on, else the Turn On card.
Page resolve(const QString &id, const Facts &facts);

// The title a registered page gives its route; none: no such page or title.
using TitleSource = std::function<std::optional<QString>(const QString &id)>;

// The page title of a route id; empty when there is none.
QString title(const QString &id, const TitleSource &registered = {});
// The hero element of the header title, given the page's owner.
std::optional<QString> titleHero(const QString &id, const std::optional<QString> &owner);

// The card shown for a module route whose module is off or missing.
struct TurnOnCard {
    QString symbol;
    QString title;
    QString message;
    QString focusID;
    QString focusLabel;
    HomeCanvas::Slot slot;

    friend bool operator==(const TurnOnCard &, const TurnOnCard &) = default;
};
TurnOnCard turnOnCard(const QString &id);

} // namespace DetailRoutes
} // namespace quendle
