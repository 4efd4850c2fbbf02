#include "Wembrel/navigation/NavRegistry.h"

#include "DesignSystem/tokens/DSMeasure.h"

#include <cmath>

namespace quendle {

const QString NavRegistry::sectionID = QStringLiteral("\u00B7section");
const QString NavRegistry::screenID = QStringLiteral("\u00B7screen");

std::optional<QRectF> NavRegistry::screenRect(const NavScreenRef &screen) const
{
    const auto it = m_screens.constFind(screen);
    if (it == m_screens.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<NavRegistry::Entry> NavRegistry::entry(const QString &id, const NavScreenRef &screen) const
{
    const std::optional<QRectF> frame = screenRect(screen);
    if (id == screenID) {
        if (!frame)
            return std::nullopt;
        return Entry{*frame, DS::Radius::card, std::nullopt, QPointF(0.5, 0.5)};
    }
    if (!frame)
        return std::nullopt;
    const auto screenIt = m_entries.constFind(screen);
    if (screenIt == m_entries.constEnd())
        return std::nullopt;
    const auto it = screenIt->constFind(id);
    if (it == screenIt->constEnd())
        return std::nullopt;
    Entry result = *it;
    result.rect.translate(frame->topLeft());
    return result;
}

void NavRegistry::store(const Entry &entry, const QString &id, const NavScreenRef &screen)
{
    m_entries[screen].insert(id, entry);
}

void NavRegistry::remove(const QString &id, const QList<NavScreenRef> &screens)
{
    for (const NavScreenRef &screen : screens) {
        auto it = m_entries.find(screen);
        if (it != m_entries.end())
            it->remove(id);
    }
}

void NavRegistry::setScreenRect(const NavScreenRef &screen, const QRectF &rect)
{
    m_screens.insert(screen, rect);
}

void NavRegistry::removeScreen(const NavScreenRef &screen)
{
    m_screens.remove(screen);
    m_entries.remove(screen);
}

NavContainerPlan NavRegistry::containerPlan(const NavFlight &flight) const
{
    const NavSpec &spec = flight.spec;
    NavContainerPlan plan;
    if (spec.pattern == NavPattern::container && spec.owner) {
        if (const auto origin = entry(*spec.owner, flight.outer)) {
            plan.pattern = NavPattern::container;
            plan.from = origin->rect;
            plan.fromRadius = origin->radius;
            const auto ownCard = entry(*spec.owner, flight.inner);
            std::optional<Entry> destination = ownCard;
            if (!destination)
                destination = entry(sectionID, flight.inner);
            if (!destination)
                destination = entry(screenID, flight.inner);
            if (destination) {
                plan.to = destination->rect;
                plan.toRadius = destination->radius;
            } else {
                plan.toRadius = DS::Radius::card;
            }
            plan.destinationCard = spec.destinationCard && ownCard.has_value();
            plan.page = spec.destinationCard && !ownCard.has_value();
            return plan;
        }
    }
    plan.pattern = spec.pattern;
    // A container move without its container falls back to a push once both
    // screens are measured.
    if (spec.pattern == NavPattern::container && screenRect(flight.outer) && screenRect(flight.inner))
        plan.pattern = NavPattern::push;
    return plan;
}

NavMemo::NavMemo()
{
    static int counter = 0;
    m_id = ++counter;
}

std::optional<NavPair> NavMemo::pair(const QString &key, const NavState &state)
{
    const bool inFlight = state.inFlight();
    if (m_current && *m_current != key) {
        const bool swings = m_pair && m_pair->epoch == state.epoch && inFlight
            && (key == m_pair->a || key == m_pair->b);
        if (!swings) {
            if (inFlight && state.spec) {
                if (state.spec->reverse)
                    m_pair = NavPair{key, *m_current, state.epoch};
                else
                    m_pair = NavPair{*m_current, key, state.epoch};
            } else {
                m_pair.reset();
            }
        }
    }
    m_current = key;
    if (m_pair && (m_pair->epoch != state.epoch || state.epoch == state.settled))
        m_pair.reset();
    return m_pair;
}

QRectF navRounded(const QRectF &rect)
{
    return QRectF(std::round(rect.x()), std::round(rect.y()), std::round(rect.width()), std::round(rect.height()));
}

} // namespace quendle
