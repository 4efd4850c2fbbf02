#pragma once

#include "foundation/EnumNames.h"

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

inline QString title(CrashReportChoice choice)
{
    switch (choice) {
    case CrashReportChoice::ask:
        return QStringLiteral("Ask each time");
    case CrashReportChoice::never:
        return QStringLiteral("Never");
    }
    return {};
}

} // namespace quendle
