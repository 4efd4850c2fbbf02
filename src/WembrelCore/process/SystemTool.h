#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

#include <array>
#include <optional>

namespace quendle {

// The system tools that sit at a fixed place in the operating system.
enum class SystemTool {
    lsof,
    ps,
    pmset,
    osascript,
    ping,
    dscacheutil,
    killall,
    sw_vers,
    open,
};

template <>
struct EnumNames<SystemTool>
{
    static constexpr std::array<std::pair<SystemTool, std::string_view>, 9> items{{
        {SystemTool::lsof, "lsof"},
        {SystemTool::ps, "ps"},
        {SystemTool::pmset, "pmset"},
        {SystemTool::osascript, "osascript"},
        {SystemTool::ping, "ping"},
        {SystemTool::dscacheutil, "dscacheutil"},
        {SystemTool::killall, "killall"},
        {SystemTool::sw_vers, "sw_vers"},
        {SystemTool::open, "open"},
    }};
};

namespace SystemTools {

QString path(SystemTool tool);
QString rawValue(SystemTool tool);
std::optional<SystemTool> fromRawValue(const QString &raw);
constexpr auto allCases() { return enumCases<SystemTool>(); }

} // namespace SystemTools

} // namespace quendle
