#include "WembrelCore/keepawake/ClosedLidLaunchCheck.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace quendle {

std::optional<InstalledHelperFile> InstalledHelperFile::read(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return InstalledHelperFile{S_ISREG(st.st_mode), qint64(st.st_uid), qint64(st.st_mode & 07777)};
}

bool ClosedLidLaunchCheck::trusted(const std::optional<InstalledHelperFile> &file, bool digestValid)
{
    return file && file->isRootOnly() && digestValid;
}

HelperState ClosedLidLaunchCheck::state(const std::optional<ClosedLidHelperStatus> &reported, qint64 required)
{
    if (!reported)
        return HelperState::unreachable;
    return reported->helperVersion == required ? HelperState::ready : HelperState::needsUpdate;
}

HelperState ClosedLidLaunchCheck::state(const std::optional<InstalledHelperFile> &file, bool digestValid,
                                        const std::optional<ClosedLidHelperStatus> &reported, qint64 required)
{
    if (!trusted(file, digestValid))
        return HelperState::needsRepair;
    return state(reported, required);
}

double HelperRetry::probeDelay(int failures)
{
    const int n = std::clamp(failures, 0, 5);
    return std::min(600.0, 30.0 * double(1 << n));
}

bool LidLeaseHandoff::releaseAfterLostRenew(const std::optional<ClosedLidHelperStatus> &status)
{
    return !status || !status->holding;
}

} // namespace quendle
