#pragma once

#include "WembrelCore/navigation/NavSpec.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// One named navigation of the panel and the elements its screens share.
struct NavRoute {
    // Where the destination lives.
    struct Host {
        enum class Kind { detail, inlineScreen, surface, tab };
        Kind kind = Kind::surface;
        QString id; // the detail id or the module id

        static Host detail(const QString &id) { return {Kind::detail, id}; }
        static Host inlineScreen(const QString &moduleID) { return {Kind::inlineScreen, moduleID}; }
        static Host surface() { return {Kind::surface, {}}; }
        static Host tab() { return {Kind::tab, {}}; }

        friend bool operator==(const Host &, const Host &) = default;
    };

    QString name;
    QString from;
    QString to;
    NavPattern pattern = NavPattern::push;
    Host host;
    std::optional<QString> hero;
    std::optional<QString> title;
    bool destinationCard = true;

    // Hero then title, leaving out the absent ones.
    QStringList shared() const;

    friend bool operator==(const NavRoute &, const NavRoute &) = default;
};

// The fixed catalogue of panel navigations.
namespace NavRoutes {

const QList<NavRoute> &all();
std::optional<NavRoute> named(const QString &name);
// The container route hosting this detail page.
std::optional<NavRoute> routeForDetail(const QString &detailID);
// The route into a surface from the Home widget of this module.
std::optional<NavRoute> routeForSurfaceOwner(const QString &owner);
NavPattern patternForDetail(const QString &detailID, bool sourceOnScreen);

// Detail pages always opened with a push.
const QSet<QString> &pushDetails();
// Detail pages whose title is the source row's "title" element.
const QSet<QString> &bandTitleDetails();
// Detail pages whose title element belongs to the page itself.
const QSet<QString> &linkTitleDetails();

} // namespace NavRoutes
} // namespace quendle
