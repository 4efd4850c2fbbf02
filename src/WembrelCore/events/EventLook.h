#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The one menu choice of how an event kind is presented. Stored as two
// independent settings of the kind: its style (ear or card) and its pet route.
enum class EventLook { ear, card, pet, both };

template <>
struct EnumNames<EventLook> {
    static constexpr std::array<std::pair<EventLook, std::string_view>, 4> items{{
        {EventLook::ear, "ear"},
        {EventLook::card, "card"},
        {EventLook::pet, "pet"},
        {EventLook::both, "both"},
    }};
};

namespace EventLooks {

QString title(EventLook look);
QString rawValue(EventLook look);
std::optional<EventLook> fromRawValue(const QString &raw);
QList<EventLook> allCases();
// The menu entries: the pet choices only when the pet can take events.
QList<EventLook> options(bool petCan);

} // namespace EventLooks

} // namespace quendle
