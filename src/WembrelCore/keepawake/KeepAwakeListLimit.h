#pragma once

#include <QString>

namespace quendle {

// The one rule for the keep-awake lists the user fills (apps of the automatic
// rules, custom commands): a full list takes nothing more, and says so.
namespace KeepAwakeListLimit {

constexpr bool hasRoom(qsizetype count, qsizetype max)
{
    return count < max;
}
// "At most 30 apps can keep the Mac awake. Remove one to add another."
QString notice(qsizetype max, const QString &items);

} // namespace KeepAwakeListLimit

} // namespace quendle
