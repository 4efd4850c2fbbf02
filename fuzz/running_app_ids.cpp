// /proc/PID/environ of the user's processes, read by the keep-awake app rule.
#include "FuzzSupport.h"

#include "WembrelCore/keepawake/RunningAppIDs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QSet<QString> ids = quendle::RunningAppIDs::fromEnviron(quendle::fuzz::bytes(data, size));
    for (const QString &id : ids)
        quendle::fuzz::require(!id.isEmpty() && !id.contains(QChar(u'\0')));
    return 0;
}
