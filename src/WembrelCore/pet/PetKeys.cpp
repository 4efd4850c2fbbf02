#include "WembrelCore/pet/PetKeys.h"

#include "WembrelCore/pet/PetCardStyle.h"
#include "WembrelCore/pet/PetChattiness.h"
#include "WembrelCore/pet/PetDelivery.h"
#include "WembrelCore/pet/PetPlace.h"
#include "WembrelCore/pet/PetRouteKeys.h"
#include "WembrelCore/settings/SettingRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

void registerPetKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    for (const auto *key : {&Keys::petEnabled, &Keys::petSmartBrain})
        registry.add(*key, anyValue<bool>());
    registry.add(Keys::petKind, anyValue<PetKind>());
    registry.add(Keys::petName, decoded<QString>([](const QString &v) { return chars(v) <= 40; }));
    for (const char *name : {"pet.eveningRecap", "pet.messy", "pet.moments", "pet.morningBrief", "pet.realMode",
                             "pet.suggestions", "pet.vacation"})
        registry.addName(QString::fromLatin1(name), anyValue<bool>());
    registry.addName(u"pet.place"_s, anyValue<PetPlace>());
    registry.addName(u"pet.chattiness"_s, anyValue<PetChattiness>());
    registry.addName(u"pet.cardStyle"_s, anyValue<PetCardStyle>());
    registry.addName(u"pet.batteryFloor"_s, intIn({0, 10, 20, 30, 50}));

    // "alert." + kind + ".petRoute", for the kinds the pet can act out.
    registry.addFamily({u"alert"_s, [](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            if (pieces.last() != u"petRoute" || !PetDelivery::act(pieces.mid(1, pieces.size() - 2).join(u'.')))
                                return std::nullopt;
                            return anyValue<PetRoute>()(data);
                        }});
}

} // namespace quendle
