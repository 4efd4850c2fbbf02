#include "WembrelCore/agents/ClaudeAccounts.h"

#include "WembrelCore/agents/ClaudeStatusline.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace quendle::ClaudeAccounts {

namespace {

// Spaces and tabs only: a line break stays part of the text.
QString accountsTrimmed(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
        ++start;
    while (end > start && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
        --end;
    return text.mid(start, end - start);
}

std::optional<QString> accountsText(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    const QString t = accountsTrimmed(v.toString());
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

QString accountsResetText(double seconds)
{
    QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

QString fileName(const QString &key)
{
    return QStringLiteral("claude.") + key + QStringLiteral(".json");
}

std::optional<QString> key(const QString &name)
{
    if (!name.startsWith(QLatin1String("claude.")) || !name.endsWith(QLatin1String(".json")))
        return std::nullopt;
    QString middle = name.mid(7);
    middle.chop(std::min<qsizetype>(5, middle.size()));
    if (middle.isEmpty() || GraphemeText::count(middle) > 16)
        return std::nullopt;
    for (char32_t cp : middle.toUcs4()) {
        if (!QChar::isLetterOrNumber(cp))
            return std::nullopt;
    }
    return middle;
}

QString configPath(const QHash<QString, QString> &env, const QString &home)
{
    QString dir = env.value(QStringLiteral("CLAUDE_CONFIG_DIR"));
    if (dir.isEmpty())
        return home + QStringLiteral("/.claude.json");
    if (dir.startsWith(QLatin1String("~/")))
        dir = home + dir.mid(1);
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir == QLatin1String("/") ? QStringLiteral("/.claude.json") : dir + QStringLiteral("/.claude.json");
}

std::optional<QByteArray> readConfig(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty())
        return std::nullopt;
    const QFileInfo info(resolved);
    if (!info.isFile() || info.size() > maxConfig)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may grow between the size check and the read.
    QByteArray bytes = file.read(maxConfig + 1);
    if (bytes.size() > maxConfig)
        return std::nullopt;
    return bytes;
}

QString shortHash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).left(5).toHex());
}

std::optional<Identity> identity(const std::optional<QByteArray> &config)
{
    if (!config)
        return std::nullopt;
    const auto root = jsonObjectOf(*config, maxConfig);
    if (!root)
        return std::nullopt;
    const QJsonValue account = root->value(QLatin1String("oauthAccount"));
    if (!account.isObject())
        return std::nullopt;
    const QJsonObject o = account.toObject();
    const auto email = accountsText(o, "emailAddress");
    const auto uuid = accountsText(o, "accountUuid");
    const auto name = accountsText(o, "displayName");
    QString identifying;
    if (uuid)
        identifying = *uuid;
    else if (email)
        identifying = email->toLower();
    else
        return std::nullopt;
    return Identity{shortHash(identifying), email ? email : name};
}

ResetMap resetMap(const QByteArray &record, const QDateTime &now)
{
    ResetMap map;
    const auto o = jsonObjectOf(record, ClaudeStatusline::maxStatus);
    if (!o)
        return map;
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    for (const char *id : {"h5", "d7"}) {
        const QJsonValue r = o->value(QLatin1String(id)).toObject().value(QLatin1String("r"));
        if (!r.isDouble())
            continue;
        const double d = r.toDouble();
        if (std::isfinite(d) && d > 1000000000.0 && d < 10000000000.0 && d > nowSeconds)
            map.insert(QLatin1String(id), d);
    }
    return map;
}

ResetMap resetMap(const ProviderUsage &usage, const QDateTime &now)
{
    ResetMap map;
    for (const UsageWindow &w : usage.windows) {
        if (w.resetsAt && *w.resetsAt > now && !map.contains(w.id))
            map.insert(w.id, double(w.resetsAt->toMSecsSinceEpoch()) / 1000.0);
    }
    return map;
}

Relation relation(const ResetMap &a, const ResetMap &b)
{
    bool common = false;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.constEnd())
            continue;
        if (std::abs(*other - *it) > 60)
            return Relation::conflict;
        common = true;
    }
    return common ? Relation::same : Relation::unknown;
}

Target resolve(const QByteArray &status, const std::optional<Identity> &login, const QMap<QString, QByteArray> &accounts,
               const QDateTime &now)
{
    const ResetMap fresh = resetMap(status, now);
    QStringList candidates;
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) { // QMap: ascending keys
        if (relation(resetMap(*it, now), fresh) == Relation::same)
            candidates << it.key();
    }
    if (login) {
        if (candidates.contains(login->key))
            return Target{login->key, login->label, std::nullopt};
        if (!candidates.isEmpty()) {
            const auto provisional = std::find_if(candidates.cbegin(), candidates.cend(),
                                                  [](const QString &k) { return k.startsWith(QLatin1Char('x')); });
            if (provisional != candidates.cend() && !accounts.contains(login->key))
                return Target{login->key, login->label, *provisional};
            const QString first = candidates.first();
            return Target{first, storedLabel(accounts.value(first)), std::nullopt};
        }
        const ResetMap stored = accounts.contains(login->key) ? resetMap(accounts.value(login->key), now) : ResetMap{};
        if (relation(fresh, stored) == Relation::conflict) {
            QString text = QStringLiteral("0");
            if (fresh.contains(QStringLiteral("d7")))
                text = accountsResetText(fresh.value(QStringLiteral("d7")));
            else if (fresh.contains(QStringLiteral("h5")))
                text = accountsResetText(fresh.value(QStringLiteral("h5")));
            return Target{QStringLiteral("x") + shortHash(text).left(9), std::nullopt, std::nullopt};
        }
        return Target{login->key, login->label, std::nullopt};
    }
    if (!candidates.isEmpty())
        return Target{candidates.first(), storedLabel(accounts.value(candidates.first())), std::nullopt};
    return Target{};
}

QByteArray stamp(const QByteArray &record, const std::optional<QString> &label)
{
    auto o = jsonObjectOf(record);
    if (!o)
        return record;
    if (label)
        o->insert(QStringLiteral("l"), GraphemeText::prefix(*label, 80));
    else
        o->remove(QStringLiteral("l"));
    return QJsonDocument(*o).toJson(QJsonDocument::Compact);
}

std::optional<QString> storedLabel(const QByteArray &record)
{
    const auto o = jsonObjectOf(record, ClaudeStatusline::maxStatus);
    if (!o)
        return std::nullopt;
    const QJsonValue l = o->value(QLatin1String("l"));
    if (!l.isString() || l.toString().isEmpty())
        return std::nullopt;
    return GraphemeText::prefix(l.toString(), 80);
}

QList<ProviderUsage> usages(const QMap<QString, QByteArray> &files, const QDateTime &now)
{
    QList<ProviderUsage> kept; // QMap order is ascending name, and so ascending key
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const auto k = key(it.key());
        if (!k)
            continue;
        auto reading = ClaudeStatusline::parse(*it);
        if (!reading || reading->observedAt.msecsTo(now) >= qint64(691200) * 1000)
            continue;
        reading->account = ClaudeAccount{*k, storedLabel(*it)};
        kept.append(*reading);
    }
    if (kept.isEmpty() && files.contains(legacyFile)) {
        if (auto legacy = ClaudeStatusline::parse(files.value(legacyFile)))
            return {*legacy};
    }
    std::sort(kept.begin(), kept.end(),
              [](const ProviderUsage &a, const ProviderUsage &b) { return a.account->key < b.account->key; });
    return kept;
}

QList<ProviderUsage> merge(const ProviderUsage &oauth, const QList<ProviderUsage> &into, const QDateTime &now)
{
    if (into.isEmpty())
        return {oauth};
    const ResetMap polled = resetMap(oauth, now);
    qsizetype taken = -1;
    for (qsizetype i = 0; i < into.size(); ++i) {
        if (relation(resetMap(into.at(i), now), polled) == Relation::same) {
            taken = i;
            break;
        }
    }
    if (taken < 0 && into.size() == 1 && relation(resetMap(into.first(), now), polled) == Relation::unknown)
        taken = 0;
    QList<ProviderUsage> out = into;
    if (taken >= 0) {
        ProviderUsage copy = oauth;
        copy.account = into.at(taken).account;
        if (copy.observedAt > into.at(taken).observedAt)
            out[taken] = copy;
        return out;
    }
    ProviderUsage copy = oauth;
    copy.account = ClaudeAccount{oauthKey, std::nullopt};
    out.append(copy);
    return out;
}

} // namespace quendle::ClaudeAccounts
