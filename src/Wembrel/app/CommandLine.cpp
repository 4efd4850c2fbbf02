#include "Wembrel/app/CommandLine.h"

namespace quendle {

LaunchMode LaunchMode::parse(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--status")))
        return {Kind::status, {}};
    const qsizetype at = arguments.indexOf(QStringLiteral("--snapshots"));
    if (at >= 0 && at + 1 < arguments.size())
        return {Kind::snapshots, arguments.at(at + 1)};
    return {};
}

} // namespace quendle
