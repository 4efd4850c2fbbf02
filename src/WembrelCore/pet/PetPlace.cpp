#include "WembrelCore/pet/PetPlace.h"

namespace quendle {

QString title(PetPlace place)
{
    switch (place) {
    case PetPlace::outline: return QStringLiteral("Walks on the outline");
    case PetPlace::underNotch: return QStringLiteral("Sits under the notch");
    }
    return {};
}

} // namespace quendle
