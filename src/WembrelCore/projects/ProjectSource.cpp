#include "WembrelCore/projects/ProjectSource.h"

namespace quendle {

namespace ProjectSources {

const QStringList &defaultOn()
{
    static const QStringList sources{
        QStringLiteral("agents"),
        QStringLiteral("editors"),
        QStringLiteral("servers"),
        QStringLiteral("folders"),
    };
    return sources;
}

} // namespace ProjectSources

} // namespace quendle
