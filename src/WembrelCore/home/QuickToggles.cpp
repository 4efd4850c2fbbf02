#include "WembrelCore/home/QuickToggles.h"

namespace quendle::QuickToggles {

bool desktopShown(const QVariant &stored)
{
    if (!stored.isValid())
        return true;
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return stored.toDouble() != 0;
    case QMetaType::QString: {
        const QString lower = stored.toString().toLower();
        return lower != QLatin1StringView("0") && lower != QLatin1StringView("false")
            && lower != QLatin1StringView("no");
    }
    default:
        return true;
    }
}

} // namespace quendle::QuickToggles
