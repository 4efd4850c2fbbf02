#include "WembrelCore/keepawake/KeepAwakeMode.h"

#include "WembrelCore/settings/SettingCodec.h"

#include <array>

namespace quendle {

namespace {
const QString durationKey = QStringLiteral("duration");
const QString indefiniteKey = QStringLiteral("indefinite");
const QString whileProcessKey = QStringLiteral("whileProcess");
const QString whileDevServersKey = QStringLiteral("whileDevServers");
} // namespace

QJsonObject KeepAwakeMode::toJson() const
{
    struct Encoder {
        QJsonObject operator()(const Duration &d) const
        {
            return {{durationKey, QJsonObject{{QStringLiteral("_0"), d.seconds}}}};
        }
        QJsonObject operator()(const Indefinite &) const { return {{indefiniteKey, QJsonObject{}}}; }
        QJsonObject operator()(const WhileProcess &p) const
        {
            return {{whileProcessKey, QJsonObject{{QStringLiteral("pid"), p.pid}, {QStringLiteral("name"), p.name}}}};
        }
        QJsonObject operator()(const WhileDevServers &) const { return {{whileDevServersKey, QJsonObject{}}}; }
    };
    return std::visit(Encoder{}, value);
}

std::optional<KeepAwakeMode> KeepAwakeMode::fromJson(const QJsonObject &object)
{
    // Exactly one of the four case names; other keys are not counted.
    const std::array<QString, 4> cases{durationKey, indefiniteKey, whileProcessKey, whileDevServersKey};
    QString found;
    for (const QString &name : cases) {
        if (!object.contains(name))
            continue;
        if (!found.isEmpty())
            return std::nullopt;
        found = name;
    }
    if (found.isEmpty())
        return std::nullopt;

    const QJsonValue inner = object.value(found);
    if (!inner.isObject())
        return std::nullopt;
    const QJsonObject values = inner.toObject();

    if (found == durationKey) {
        const QJsonValue seconds = values.value(QLatin1StringView("_0"));
        if (!seconds.isDouble())
            return std::nullopt;
        return duration(seconds.toDouble());
    }
    if (found == whileProcessKey) {
        const auto pid = SettingCodec<qint32>::fromJson(values.value(QLatin1StringView("pid")));
        const QJsonValue name = values.value(QLatin1StringView("name"));
        if (!pid || !name.isString())
            return std::nullopt;
        return whileProcess(*pid, name.toString());
    }
    if (found == indefiniteKey)
        return indefinite();
    return whileDevServers();
}

} // namespace quendle
