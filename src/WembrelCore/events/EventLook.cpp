#include "WembrelCore/events/EventLook.h"

#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/pet/PetRoute.h"
#include "WembrelCore/settings/SettingsStore.h"

namespace quendle {

namespace EventLooks {

QString title(EventLook look)
{
    switch (look) {
    case EventLook::ear:
        return QStringLiteral("Ear");
    case EventLook::card:
        return QStringLiteral("Card");
    case EventLook::pet:
        return QStringLiteral("Pet");
    case EventLook::both:
        return QStringLiteral("Both");
    }
    return {};
}

QString rawValue(EventLook look) { return enumName(look); }

std::optional<EventLook> fromRawValue(const QString &raw) { return enumFromName<EventLook>(raw); }

QList<EventLook> allCases() { return {EventLook::ear, EventLook::card, EventLook::pet, EventLook::both}; }

QList<EventLook> options(bool petCan)
{
    if (petCan)
        return allCases();
    return {EventLook::ear, EventLook::card};
}

} // namespace EventLooks

namespace {

SettingKey<PetRoute> petRouteKey(const QString &kind)
{
    return {QStringLiteral("alert.") + kind + QStringLiteral(".petRoute"), PetRoute::pet};
}

} // namespace

EventStyle SettingsStore::effectiveEventStyle(const QString &kind)
{
    // A style chosen for the kind wins; else the global "ears" default; else the catalogue's.
    const SettingKey<EventStyle> perKind = Keys::eventStyle(kind);
    if (hasValue(perKind))
        return value(perKind);
    if (hasValue(Keys::alertStyle) && value(Keys::alertStyle) == AlertStyle::ears)
        return EventStyle::ear;
    return EventCatalog::spec(kind).defaultStyle;
}

EventLook SettingsStore::eventLook(const QString &kind, bool petCan)
{
    const EventStyle style = effectiveEventStyle(kind);
    if (petCan) {
        switch (value(petRouteKey(kind))) {
        case PetRoute::pet:
            return EventLook::pet;
        case PetRoute::both:
            return EventLook::both;
        case PetRoute::ear:
            break;
        }
    }
    return style == EventStyle::card ? EventLook::card : EventLook::ear;
}

void SettingsStore::setEventLook(const QString &kind, EventLook look, bool petCan)
{
    switch (look) {
    case EventLook::ear:
    case EventLook::card:
        setValue(Keys::eventStyle(kind), look == EventLook::card ? EventStyle::card : EventStyle::ear);
        if (petCan)
            setValue(petRouteKey(kind), PetRoute::ear);
        return;
    case EventLook::pet:
        setValue(petRouteKey(kind), PetRoute::pet);
        return;
    case EventLook::both:
        setValue(petRouteKey(kind), PetRoute::both);
        return;
    }
}

} // namespace quendle
