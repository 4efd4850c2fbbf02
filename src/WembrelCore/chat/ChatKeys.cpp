#include "WembrelCore/chat/ChatKeys.h"

#include "WembrelCore/chat/ChatProviderID.h"
#include "WembrelCore/chat/PetVoiceStyle.h"
#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerChatKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::petTalk, anyValue<bool>());
    for (const char *name : {"pet.chat.appleOffered", "pet.chat.handoff", "pet.chat.onTop", "pet.chat.voice",
                             "pet.voice.babbleReactions", "pet.voice.holdOption", "pet.voice.readAloud",
                             "pet.voice.sendOnRelease"})
        registry.addName(QString::fromLatin1(name), anyValue<bool>());
    registry.addName(QStringLiteral("pet.voice.speaking"), anyValue<PetVoiceStyle>());
    registry.addName(QStringLiteral("pet.voice.speed"), doubleRange(0.7, 1.4));
    registry.addName(QStringLiteral("pet.voice.language"), textIn({"auto", "en-US", "id-ID"}));
    registry.addName(QStringLiteral("pet.chat.provider"), decoded<QString>([](const QString &v) {
                         return v == u"auto" || isRawValue<ChatProviderID>(v);
                     }));
    registry.addName(QStringLiteral("pet.chat.providers"), textList(6, isRawValue<ChatProviderID>));
}

} // namespace quendle
