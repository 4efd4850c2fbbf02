#include "WembrelCore/pet/PetCardStyle.h"

namespace quendle {

QString title(PetCardStyle style)
{
    switch (style) {
    case PetCardStyle::glass: return QStringLiteral("Liquid Glass");
    case PetCardStyle::frosted: return QStringLiteral("Frosted dark");
    case PetCardStyle::solid: return QStringLiteral("Solid");
    case PetCardStyle::sticker: return QStringLiteral("Pixel sticker");
    case PetCardStyle::tint: return QStringLiteral("Pet tint");
    }
    return {};
}

} // namespace quendle
