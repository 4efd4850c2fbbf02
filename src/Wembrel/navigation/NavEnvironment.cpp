#include "Wembrel/navigation/NavEnvironment.h"

#include "DesignSystem/tokens/DSEnvironment.h"

#include <QVariant>

namespace quendle::NavEnvironment {

QList<NavScreenRef> screens(const QWidget *widget)
{
    return DSEnvironment::value(widget, screensKey).value<QList<NavScreenRef>>();
}

std::shared_ptr<NavRegistry> registry(const QWidget *widget)
{
    return DSEnvironment::value(widget, registryKey).value<std::shared_ptr<NavRegistry>>();
}

std::optional<NavFlight> flight(const QWidget *widget)
{
    const QVariant v = DSEnvironment::value(widget, flightKey);
    if (!v.isValid())
        return std::nullopt;
    return v.value<NavFlight>();
}

void setScreens(QWidget *container, const QList<NavScreenRef> &screens)
{
    DSEnvironment::set(container, screensKey, QVariant::fromValue(screens));
}

void setRegistry(QWidget *container, const std::shared_ptr<NavRegistry> &registry)
{
    DSEnvironment::set(container, registryKey, QVariant::fromValue(registry));
}

void setFlight(QWidget *container, const std::optional<NavFlight> &flight)
{
    if (flight)
        DSEnvironment::set(container, flightKey, QVariant::fromValue(*flight));
    else
        DSEnvironment::unset(container, flightKey);
}

} // namespace quendle::NavEnvironment
