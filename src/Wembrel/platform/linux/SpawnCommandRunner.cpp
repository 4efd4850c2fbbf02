#include "Wembrel/platform/linux/SpawnCommandRunner.h"

#include "WembrelCore/process/ProcessRunner.h"

namespace quendle {

ProcessResult SpawnCommandRunner::run(const QString &executable, const QStringList &arguments, double timeout)
{
    return ProcessRunner::runSync(executable, arguments, timeout);
}

} // namespace quendle
