#pragma once

#include "Wembrel/navigation/NavRegistry.h"

#include <QList>
#include <QMetaType>

#include <memory>
#include <optional>

class QWidget;

namespace quendle {

// The navigation values a view reads from its nearest ancestor that sets them:
// the screens enclosing it (outermost first), the panel's registry and the
// flight that moves its nearest navigating screen.
namespace NavEnvironment {

inline constexpr const char *screensKey = "navScreens";
inline constexpr const char *registryKey = "navRegistry";
inline constexpr const char *flightKey = "navFlight";

QList<NavScreenRef> screens(const QWidget *widget);
std::shared_ptr<NavRegistry> registry(const QWidget *widget);
std::optional<NavFlight> flight(const QWidget *widget);

void setScreens(QWidget *container, const QList<NavScreenRef> &screens);
void setRegistry(QWidget *container, const std::shared_ptr<NavRegistry> &registry);
// None lets the value of the enclosing views pass through.
void setFlight(QWidget *container, const std::optional<NavFlight> &flight);

} // namespace NavEnvironment
} // namespace quendle

Q_DECLARE_METATYPE(quendle::NavScreenRef)
Q_DECLARE_METATYPE(quendle::NavFlight)
Q_DECLARE_METATYPE(std::shared_ptr<quendle::NavRegistry>)
