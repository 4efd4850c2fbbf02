#include "WembrelCore/media/MediaKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerMediaKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    for (const auto *key : {&mediaCinematicLight, &mediaEarLyrics, &mediaLyrics, &mediaPin, &mediaShowDock, &mediaVisualizer})
        registry.add(*key, anyValue<bool>());
    registry.add(mediaSize, anyValue<MediaSize>());
}

} // namespace quendle
