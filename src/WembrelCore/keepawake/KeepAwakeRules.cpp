#include "WembrelCore/keepawake/KeepAwakeRules.h"

#include "WembrelCore/keepawake/KeepAwakeListLimit.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <QJsonArray>

namespace quendle {

namespace {

QStringList rulesWithoutCaseRepeats(const QStringList &ids)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &id : ids) {
        const QString lower = id.toLower();
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        kept.append(id);
    }
    return kept;
}

// Absent or null: the default; anything else must decode.
template <typename T>
bool rulesField(const QJsonObject &object, const char *key, T &out)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull())
        return true;
    const auto decoded = SettingCodec<T>::fromJson(value);
    if (!decoded)
        return false;
    out = *decoded;
    return true;
}

} // namespace

QString KeepAwakeRules::summary() const
{
    return QString::number(onCount()) + QStringLiteral(" of ") + QString::number(total) + QStringLiteral(" rules on");
}

bool KeepAwakeRules::isValidBundleID(const QString &id)
{
    if (id.size() < 3 || id.size() > 255 || !id.contains(u'.') || id.startsWith(u'.') || id.endsWith(u'.'))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
            || u == '.' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

bool KeepAwakeRules::isValid() const
{
    if (appBundleIDs.size() > maxApps)
        return false;
    for (const QString &id : appBundleIDs) {
        if (!isValidBundleID(id))
            return false;
    }
    return rulesWithoutCaseRepeats(appBundleIDs) == appBundleIDs;
}

KeepAwakeRules KeepAwakeRules::adding(const QString &id) const
{
    qsizetype start = 0, end = id.size();
    while (start < end && (id[start] == u' ' || id[start] == u'\t'))
        ++start;
    while (end > start && (id[end - 1] == u' ' || id[end - 1] == u'\t'))
        --end;
    const QString trimmed = id.mid(start, end - start);
    if (!isValidBundleID(trimmed) || !KeepAwakeListLimit::hasRoom(appBundleIDs.size(), maxApps))
        return *this;
    for (const QString &existing : appBundleIDs) {
        if (existing.compare(trimmed, Qt::CaseInsensitive) == 0)
            return *this;
    }
    KeepAwakeRules copy = *this;
    copy.appBundleIDs.append(trimmed);
    return copy;
}

KeepAwakeRules KeepAwakeRules::removing(const QString &id) const
{
    KeepAwakeRules copy = *this;
    copy.appBundleIDs.removeAll(id);
    return copy;
}

QSet<KeepAwakeRules::Source> KeepAwakeRules::sources(bool enabled, bool away) const
{
    QSet<Source> out;
    if (!enabled)
        return out;
    if (away || agents)
        out.insert(Source::workloadScan);
    if (apps && !appBundleIDs.isEmpty())
        out.insert(Source::apps);
    if (anyOn())
        out.insert(Source::powerSource);
    if (display)
        out.insert(Source::displays);
    return out;
}

QJsonObject KeepAwakeRules::toJson() const
{
    return {{QStringLiteral("agents"), agents},
            {QStringLiteral("apps"), apps},
            {QStringLiteral("appBundleIDs"), QJsonArray::fromStringList(appBundleIDs)},
            {QStringLiteral("power"), power},
            {QStringLiteral("display"), display}};
}

namespace {

std::optional<KeepAwakeRules> rulesAsWritten(const QJsonObject &object)
{
    KeepAwakeRules rules;
    if (!rulesField(object, "agents", rules.agents) || !rulesField(object, "apps", rules.apps)
        || !rulesField(object, "appBundleIDs", rules.appBundleIDs) || !rulesField(object, "power", rules.power)
        || !rulesField(object, "display", rules.display))
        return std::nullopt;
    return rules;
}

} // namespace

std::optional<KeepAwakeRules> KeepAwakeRules::fromJson(const QJsonObject &object)
{
    auto rules = rulesAsWritten(object);
    if (rules)
        rules->appBundleIDs = rulesWithoutCaseRepeats(rules->appBundleIDs);
    return rules;
}

bool KeepAwakeRules::importable(const QJsonObject &object)
{
    const auto rules = rulesAsWritten(object);
    return rules && rules->isValid();
}

} // namespace quendle
