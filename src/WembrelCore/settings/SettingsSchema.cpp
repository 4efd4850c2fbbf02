#include "WembrelCore/settings/SettingsSchema.h"

#include "WembrelCore/events/EventStyle.h"
#include "WembrelCore/ears/EarRoute.h"
#include "WembrelCore/pet/PetDelivery.h"
#include "WembrelCore/pet/PetRoute.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingCodec.h"
#include "WembrelCore/settings/SettingsJson.h"

namespace quendle::SettingsSchema {

QHash<QString, Validator> buildValidators(); // SettingsSchemaTable.cpp

const QHash<QString, Validator> &validators()
{
    static const QHash<QString, Validator> table = buildValidators();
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

namespace {

template <typename T>
bool decodesAs(const QByteArray &data)
{
    const auto json = SettingsJson::parse(data);
    return json && SettingCodec<T>::fromJson(*json).has_value();
}

std::optional<double> number(const QByteArray &data)
{
    const auto json = SettingsJson::parse(data);
    if (!json)
        return std::nullopt;
    return SettingCodec<double>::fromJson(*json);
}

bool inRange(const QByteArray &data, double low, double high)
{
    const auto v = number(data);
    return v && *v >= low && *v <= high;
}

} // namespace

std::optional<bool> validate(const QString &storageKey, const QByteArray &data)
{
    const auto known = validators().constFind(storageKey);
    if (known != validators().constEnd())
        return (*known)(data);

    const QStringList pieces = storageKey.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 4 || pieces.first() != u"wembrel")
        return std::nullopt;

    if (pieces.at(1) == u"away" && pieces.at(2) == u"forward") {
        static const QStringList forwarded{"ai.stuck", "ai.finished", "git.ciFail", "keepAwake.thermal", "keepAwake.battery"};
        if (!forwarded.contains(pieces.mid(3).join(u'.')))
            return std::nullopt;
        return decodesAs<bool>(data);
    }

    const QString &family = pieces.at(1);
    const QString id = pieces.mid(2, pieces.size() - 3).join(u'.');
    const QString &field = pieces.last();

    if (family == u"ears") {
        if (enumFromName<EarRoute>(id) && field == u"open")
            return decodesAs<bool>(data);
        return std::nullopt;
    }
    if (family == u"module") {
        if (knownModuleIDs().contains(id) && (field == u"enabled" || field == u"tab" || field == u"ears"))
            return decodesAs<bool>(data);
        return std::nullopt;
    }
    if (family != u"alert")
        return std::nullopt;

    const bool knownKind = knownAlertKinds().contains(id);
    static const QStringList switches{"enabled", "ears", "notify", "sound", "phone", "timeSensitive"};
    if (knownKind && switches.contains(field))
        return decodesAs<bool>(data);
    if (knownKind && field == u"style")
        return decodesAs<EventStyle>(data);
    if (field == u"petRoute" && PetDelivery::act(id))
        return decodesAs<PetRoute>(data);
    if (knownKind && field == u"durationSec")
        return inRange(data, 2, 30);
    if (knownKind && field == u"rateLimitSec")
        return inRange(data, 0, 300);
    return std::nullopt;
}

} // namespace quendle::SettingsSchema
