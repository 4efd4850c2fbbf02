// Export, import and bulk resets of the settings store.
#include "WembrelCore/settings/SettingsStore.h"

#include "WembrelCore/settings/SettingsIndex.h"
#include "WembrelCore/settings/SettingsJson.h"
#include "WembrelCore/settings/SettingsSchema.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSet>
#include <QThread>

namespace quendle {

namespace {

const QLatin1StringView kKeyPrefix("wembrel.");

void assertMainThread()
{
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
               "SettingsStore", "bulk settings operations run on the main thread");
}

// Standard base64 with its padding and nothing else: the strict reading of the platform decoder.
std::optional<QByteArray> strictBase64(const QString &text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' ||
                        u == '/' || u == '=';
        if (!ok)
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

SettingsError malformed()
{
    return SettingsError{SettingsError::Kind::malformed, QStringLiteral("The file is not a settings export.")};
}

} // namespace

QByteArray SettingsStore::exportJSON() const
{
    QJsonObject members;
    for (const auto &[key, value] : m_defaults.dictionary()) {
        if (!key.startsWith(kKeyPrefix) || value.metaType().id() != QMetaType::QByteArray)
            continue;
        members.insert(key, QString::fromLatin1(value.toByteArray().toBase64()));
    }
    // Only texts go in: the writer cannot fail here.
    return SettingsJson::pretty(members).value_or(QByteArray("{}"));
}

SettingsOutcome<QList<SettingsStore::ImportEntry>> SettingsStore::parseImport(const QByteArray &file)
{
    using Outcome = SettingsOutcome<QList<ImportEntry>>;
    if (file.size() > maxImportBytes)
        return Outcome::failure(malformed());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Outcome::failure(SettingsError{SettingsError::Kind::notJson, parseError.errorString()});
    if (!document.isObject())
        return Outcome::failure(malformed());

    QList<ImportEntry> accepted;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (!key.startsWith(kKeyPrefix) || key.size() >= maxImportKeyLength)
            continue;
        std::optional<QByteArray> data;
        if (it.value().isString()) {
            data = strictBase64(it.value().toString());
            if (data && data->size() > maxImportValueBytes)
                data.reset();
        }
        if (!data) {
            // A known key must carry a usable value; an unknown one is ignored whatever it holds.
            if (SettingsSchema::validate(key, QByteArray()).has_value())
                return Outcome::failure(malformed());
            continue;
        }
        const auto verdict = SettingsSchema::validate(key, *data);
        if (!verdict)
            continue;
        if (!*verdict)
            return Outcome::failure(malformed());
        accepted.append(ImportEntry{key, *data});
    }
    return Outcome{std::move(accepted), {}};
}

SettingsOutcome<ImportPreview> SettingsStore::previewImport(const QByteArray &file) const
{
    const auto parsed = parseImport(file);
    if (!parsed)
        return SettingsOutcome<ImportPreview>::failure(parsed.error);
    ImportPreview preview;
    for (const ImportEntry &entry : *parsed.value) {
        if (m_defaults.data(entry.storageKey) == entry.data)
            ++preview.unchanged;
        else
            ++preview.changed;
    }
    return SettingsOutcome<ImportPreview>{preview, {}};
}

SettingsOutcome<int> SettingsStore::importJSON(const QByteArray &file)
{
    assertMainThread();
    const auto parsed = parseImport(file);
    if (!parsed)
        return SettingsOutcome<int>::failure(parsed.error);
    for (const ImportEntry &entry : *parsed.value)
        m_defaults.setData(entry.storageKey, entry.data);
    clearCache();
    if (!parsed.value->isEmpty())
        bumpAll();
    return SettingsOutcome<int>{int(parsed.value->size()), {}};
}

void SettingsStore::reset(const QStringList &storageKeys)
{
    assertMainThread();
    for (const QString &key : storageKeys) {
        if (!key.startsWith(kKeyPrefix))
            continue;
        m_defaults.remove(key);
        removeFromCache(key);
    }
    bumpAll();
}

void SettingsStore::resetAll()
{
    assertMainThread();
    QSet<QString> keys;
    for (const SettingEntry &entry : SettingsIndex::all()) {
        if (entry.internal && !entry.inPlace)
            continue;
        if (entry.key)
            keys.insert(*entry.key);
        for (const QString &also : entry.alsoKeys)
            keys.insert(also);
    }
    for (const auto &[key, value] : m_defaults.dictionary()) {
        Q_UNUSED(value);
        if (keys.contains(key))
            m_defaults.remove(key);
    }
    clearCache();
    bumpAll();
}

} // namespace quendle
