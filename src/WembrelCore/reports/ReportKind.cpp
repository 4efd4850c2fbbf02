#include "WembrelCore/reports/ReportKind.h"

namespace quendle {

QString title(ReportKind kind)
{
    const QString raw = enumName(kind);
    return raw.left(1).toUpper() + raw.mid(1);
}

const QList<ReportKind> &ReportKinds::feedback()
{
    static const QList<ReportKind> kinds{ReportKind::bug, ReportKind::idea, ReportKind::praise, ReportKind::other};
    return kinds;
}

} // namespace quendle
