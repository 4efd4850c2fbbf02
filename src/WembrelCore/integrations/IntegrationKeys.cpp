#include "WembrelCore/integrations/IntegrationKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerIntegrationKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::integrationInbound, anyValue<bool>());
    for (const char *name : {"integrations.calls", "integrations.exports", "integrations.localModels", "integrations.reviews"})
        registry.addName(QString::fromLatin1(name), anyValue<bool>());
    registry.addName(QStringLiteral("integrations.exportsFolder"), decoded<QString>([](const QString &v) {
                         return (v.startsWith(u'/') || v.startsWith(u"~/")) && chars(v) <= 1024 && !v.contains(QChar(0));
                     }));
}

} // namespace quendle
