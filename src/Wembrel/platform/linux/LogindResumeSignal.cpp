#include "Wembrel/platform/linux/LogindResumeSignal.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include <QDBusConnection>

namespace quendle {

LogindResumeSignal::LogindResumeSignal()
{
    QDBusConnection::systemBus().connect(SystemBusNames::logind,
                                         SystemBusNames::logindPath,
                                         SystemBusNames::logindManager,
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindResumeSignal::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        resumed();
}

} // namespace quendle
