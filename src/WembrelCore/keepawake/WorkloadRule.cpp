#include "WembrelCore/keepawake/WorkloadRule.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

namespace {
bool blankAfterTrim(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}
} // namespace

bool WorkloadRule::isValid() const
{
    if (blankAfterTrim(match) || GraphemeText::count(match) > 100)
        return false;
    for (const QChar c : match) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

QJsonObject WorkloadRule::toJson() const
{
    return {{QStringLiteral("kind"), enumName(kind)}, {QStringLiteral("match"), match}, {QStringLiteral("minCPU"), minCPU}};
}

std::optional<WorkloadRule> WorkloadRule::fromJson(const QJsonObject &object)
{
    const auto kind = SettingCodec<WorkloadKind>::fromJson(object.value(QLatin1StringView("kind")));
    const auto match = SettingCodec<QString>::fromJson(object.value(QLatin1StringView("match")));
    const auto minCPU = SettingCodec<double>::fromJson(object.value(QLatin1StringView("minCPU")));
    if (!kind || !match || !minCPU)
        return std::nullopt;
    return WorkloadRule{*kind, *match, *minCPU};
}

} // namespace quendle
