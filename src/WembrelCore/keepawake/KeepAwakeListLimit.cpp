#include "WembrelCore/keepawake/KeepAwakeListLimit.h"

namespace quendle {

QString KeepAwakeListLimit::notice(qsizetype max, const QString &items)
{
    return QStringLiteral("At most %1 %2 can keep the Mac awake. Remove one to add another.").arg(max).arg(items);
}

} // namespace quendle
