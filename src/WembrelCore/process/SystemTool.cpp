#include "WembrelCore/process/SystemTool.h"

namespace quendle::SystemTools {

QString path(SystemTool tool)
{
    switch (tool) {
    case SystemTool::lsof: return QStringLiteral("/usr/bin/lsof");
    case SystemTool::ps: return QStringLiteral("/usr/bin/ps");
    case SystemTool::pmset: return QStringLiteral("/usr/bin/pmset");
    case SystemTool::osascript: return QStringLiteral("/usr/bin/osascript");
    case SystemTool::ping: return QStringLiteral("/usr/bin/ping");
    case SystemTool::dscacheutil: return QStringLiteral("/usr/bin/dscacheutil");
    case SystemTool::killall: return QStringLiteral("/usr/bin/killall");
    case SystemTool::sw_vers: return QStringLiteral("/usr/bin/sw_vers");
    // /usr/bin/open is openvt on Debian; the desktop's opener does this job.
    case SystemTool::open: return QStringLiteral("/usr/bin/xdg-open");
    }
    return {};
}

QString rawValue(SystemTool tool)
{
    return enumName(tool);
}

std::optional<SystemTool> fromRawValue(const QString &raw)
{
    return enumFromName<SystemTool>(raw);
}

} // namespace quendle::SystemTools
