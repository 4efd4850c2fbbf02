#include "WembrelCore/keepawake/KeepAwakeListLimit.h"

#include "WembrelCore/foundation/PlatformWords.h"
namespace quendle {

QString KeepAwakeListLimit::notice(qsizetype max, const QString &items)
{
    return QStringLiteral("At most %1 %2 can keep the %3 awake. Remove one to add another.")
        .arg(max)
        .arg(items, PlatformWords::computer);
}

} // namespace quendle
