#include "WembrelCore/audio/AudioKeys.h"

#include "WembrelCore/audio/AudioRules.h"
#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerAudioKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::headphonesShowBattery, anyValue<bool>());
    registry.addName(QStringLiteral("audio.rules"), decoded<AudioRules>([](const AudioRules &r) { return r.isValid(); }));
}

} // namespace quendle
