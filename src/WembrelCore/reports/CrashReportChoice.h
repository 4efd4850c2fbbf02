#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The user's standing answer to whether crash reports are offered for sending.
enum class CrashReportChoice { ask, never };

template <>
struct EnumNames<CrashReportChoice> {
    static constexpr std::array<std::pair<CrashReportChoice, std::string_view>, 2> items{{
        {CrashReportChoice::ask, "ask"},
        {CrashReportChoice::never, "never"},
    }};
};

QString title(CrashReportChoice choice);

} // namespace quendle
