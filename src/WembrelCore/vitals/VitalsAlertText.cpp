#include "WembrelCore/vitals/VitalsAlertText.h"

#include "WembrelCore/foundation/GraphemeText.h"

namespace quendle {

QString VitalsAlertText::fit(const QStringList &candidates, double earWidth)
{
    for (const QString &candidate : candidates) {
        if (double(GraphemeText::count(candidate)) * 6.2 <= earWidth - 20)
            return candidate;
    }
    return candidates.isEmpty() ? QString() : candidates.last();
}

} // namespace quendle
