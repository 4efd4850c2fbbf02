#include "Wembrel/navigation/NavHeroes.h"

#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/navigation/NavMotion.h"

#include <algorithm>

namespace quendle::NavHeroes {

namespace {
QPointF anchorPoint(const QRectF &r, const QPointF &anchor)
{
    return QPointF(r.left() + r.width() * anchor.x(), r.top() + r.height() * anchor.y());
}
} // namespace

bool takesPart(const std::optional<QString> &id, const NavFlight &flight)
{
    const NavSpec &spec = flight.spec;
    if (!id || !spec.owner || spec.reduce)
        return false;
    if (!HeroID::isElement(*id, *spec.owner))
        return false;
    const QString name = HeroID::name(*id);
    if (spec.hero)
        return name == *spec.hero;
    if (spec.title)
        return name == *spec.title;
    return false;
}

std::optional<Path> path(const QString &id, const NavFlight &flight, const NavRegistry &registry)
{
    if (!takesPart(id, flight))
        return std::nullopt;
    const auto from = registry.entry(id, flight.outer);
    const auto to = registry.entry(id, flight.inner);
    if (!from || !to || from->rect.width() <= 0 || to->rect.width() <= 0)
        return std::nullopt;
    const NavContainerPlan plan = registry.containerPlan(flight);
    Path p;
    p.from = from->rect;
    p.to = to->rect;
    p.scale0 = to->scale0 ? *to->scale0 : from->rect.width() / to->rect.width();
    p.anchor = to->anchor;
    p.role = flight.role;
    p.pattern = plan.pattern;
    p.reduce = false;
    p.direction = flight.spec.direction;
    p.revealing = flight.revealing;
    return p;
}

Path::Pose Path::pose(double progress) const
{
    const NavMotion::HeroFrame hero = NavMotion::hero(from, to, scale0, anchor, progress);
    const NavLook look = NavMotion::look(pattern, role, progress, reduce, direction, revealing);
    Pose result;
    if (role == NavRole::inner) {
        result.scale = hero.scale;
        result.dx = hero.offset.x();
        result.dy = hero.offset.y();
    } else {
        result.scale = scale0 != 0 ? hero.scale / scale0 : 1;
        const QPointF delta = (anchorPoint(to, anchor) - anchorPoint(from, anchor)) * std::clamp(progress, 0.0, 1.0);
        result.dx = delta.x();
        result.dy = delta.y();
    }
    result.dx -= look.offsetX;
    result.dy -= look.offsetY;
    return result;
}

} // namespace quendle::NavHeroes
