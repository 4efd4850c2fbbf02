#include "WembrelCore/settings/SettingsSchema.h"

#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle::SettingsSchema {

const QHash<QString, Validator> &validators()
{
    static const QHash<QString, Validator> table = SettingRegistry::shared().importable();
    return table;
}

const QSet<QString> &knownModuleIDs()
{
    static const QSet<QString> ids = [] {
        QSet<QString> out;
        for (const ModuleDescriptor &d : ModuleCatalog::all())
            out.insert(d.id);
        return out;
    }();
    return ids;
}

const QSet<QString> &knownAlertKinds()
{
    static const QSet<QString> kinds = [] {
        QSet<QString> out;
        for (const ModuleDescriptor &d : ModuleCatalog::all()) {
            for (const AlertKind &k : d.alertKinds)
                out.insert(k.id);
        }
        for (const AlertKind *k : {&ModuleCatalog::petSuggestion(), &ModuleCatalog::petChatAnswer(),
                                   &ModuleCatalog::appUpdateReady()})
            out.insert(k->id);
        return out;
    }();
    return kinds;
}

std::optional<bool> validate(const QString &storageKey, const QByteArray &data)
{
    return SettingRegistry::shared().validate(storageKey, data);
}

} // namespace quendle::SettingsSchema
