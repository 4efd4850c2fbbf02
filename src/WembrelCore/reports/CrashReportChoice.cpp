#include "WembrelCore/reports/CrashReportChoice.h"

namespace quendle {

QString title(CrashReportChoice choice)
{
    switch (choice) {
    case CrashReportChoice::ask: return QStringLiteral("Ask each time");
    case CrashReportChoice::never: return QStringLiteral("Never");
    }
    return {};
}

} // namespace quendle
