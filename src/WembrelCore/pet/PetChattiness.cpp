#include "WembrelCore/pet/PetChattiness.h"

namespace quendle {

QString title(PetChattiness chattiness)
{
    switch (chattiness) {
    case PetChattiness::quiet: return QStringLiteral("Quiet");
    case PetChattiness::normal: return QStringLiteral("Normal");
    case PetChattiness::chatty: return QStringLiteral("Chatty");
    }
    return {};
}

} // namespace quendle
