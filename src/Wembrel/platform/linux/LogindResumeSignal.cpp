#include "Wembrel/platform/linux/LogindResumeSignal.h"

#include <QDBusConnection>

namespace quendle {

LogindResumeSignal::LogindResumeSignal()
{
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindResumeSignal::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        resumed();
}

} // namespace quendle
