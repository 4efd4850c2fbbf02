#include "projects/ProjectSource.h"

namespace quendle {

const QStringList &defaultOnProjectSources()
{
    static const QStringList sources{
        QStringLiteral("agents"),
        QStringLiteral("editors"),
        QStringLiteral("servers"),
        QStringLiteral("folders"),
    };
    return sources;
}

} // namespace quendle
