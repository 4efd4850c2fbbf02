#include "WembrelCore/runtime/RuntimeText.h"

namespace quendle::RuntimeText {

QString more(int projects, int rows)
{
    if (projects >= 1) {
        return QStringLiteral("+%1 more project").arg(projects) + (projects == 1 ? QString() : QStringLiteral("s"));
    }
    return QStringLiteral("+%1 more").arg(rows);
}

} // namespace quendle::RuntimeText
