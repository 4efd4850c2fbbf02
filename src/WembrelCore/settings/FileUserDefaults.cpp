#include "WembrelCore/settings/FileUserDefaults.h"

#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>

namespace quendle {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "com.quendle.app.notch")

constexpr int kFormat = 1;

std::optional<QJsonValue> encodeValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        return QJsonObject{{"data", QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::Bool:
        return QJsonObject{{"bool", value.toBool()}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // As text: JSON numbers lose 64-bit integers.
        return QJsonObject{{"int", QString::number(value.toLongLong())}};
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QJsonObject{{"uint", QString::number(value.toULongLong())}};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isfinite(d))
            return QJsonObject{{"double", d}};
        return QJsonObject{{"double", QString::number(d)}};
    }
    case QMetaType::QString:
        return QJsonObject{{"string", value.toString()}};
    case QMetaType::QStringList:
        return QJsonObject{{"strings", QJsonArray::fromStringList(value.toStringList())}};
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        if (!date.isValid())
            return std::nullopt;
        return QJsonObject{{"date", ReferenceDate::secondsSinceEpoch(date)}};
    }
    case QMetaType::QVariantList: {
        QJsonArray items;
        for (const QVariant &item : value.toList()) {
            auto encoded = encodeValue(item);
            if (!encoded)
                return std::nullopt;
            items.append(*encoded);
        }
        return QJsonObject{{"array", items}};
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap();
        QJsonArray pairs;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            auto encoded = encodeValue(it.value());
            if (!encoded)
                return std::nullopt;
            pairs.append(QJsonArray{it.key(), *encoded});
        }
        return QJsonObject{{"dict", pairs}};
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> decodeValue(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    if (object.size() != 1)
        return std::nullopt;
    const QString tag = object.begin().key();
    const QJsonValue v = object.begin().value();
    if (tag == u"data" && v.isString()) {
        auto bytes = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            return std::nullopt;
        return QVariant(*bytes);
    }
    if (tag == u"bool" && v.isBool())
        return QVariant(v.toBool());
    if (tag == u"int" && v.isString()) {
        bool ok = false;
        const qlonglong n = v.toString().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (tag == u"uint" && v.isString()) {
        bool ok = false;
        const qulonglong n = v.toString().toULongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (tag == u"double") {
        if (v.isDouble())
            return QVariant(v.toDouble());
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    if (tag == u"string" && v.isString())
        return QVariant(v.toString());
    if (tag == u"strings" && v.isArray()) {
        QStringList list;
        for (const QJsonValue &item : v.toArray()) {
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return QVariant(list);
    }
    if (tag == u"date" && v.isDouble())
        return QVariant(ReferenceDate::fromSecondsSinceEpoch(v.toDouble()));
    if (tag == u"array" && v.isArray()) {
        QVariantList list;
        for (const QJsonValue &item : v.toArray()) {
            auto decoded = decodeValue(item);
            if (!decoded)
                return std::nullopt;
            list.append(*decoded);
        }
        return QVariant(list);
    }
    if (tag == u"dict" && v.isArray()) {
        QVariantMap map;
        for (const QJsonValue &pair : v.toArray()) {
            const QJsonArray kv = pair.toArray();
            if (kv.size() != 2 || !kv.at(0).isString())
                return std::nullopt;
            auto decoded = decodeValue(kv.at(1));
            if (!decoded)
                return std::nullopt;
            map.insert(kv.at(0).toString(), *decoded);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

} // namespace

QString FileUserDefaults::standardFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quendle");
}

FileUserDefaults::FileUserDefaults(const QString &folder, const QString &applicationId, QObject *parent)
    : QObject(parent), m_folder(folder), m_applicationId(applicationId)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(defaultSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &FileUserDefaults::flush);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &FileUserDefaults::flush);
    load();
}

FileUserDefaults::FileUserDefaults() : FileUserDefaults(standardFolder(), QString::fromLatin1(BuildInfo::bundleIdentifier)) {}

FileUserDefaults::~FileUserDefaults()
{
    flush();
}

QString FileUserDefaults::filePath() const
{
    return domainFilePath(m_applicationId);
}

QString FileUserDefaults::domainFilePath(const QString &applicationId) const
{
    return m_folder + QLatin1Char('/') + applicationId + QStringLiteral(".json");
}

void FileUserDefaults::setSaveDelay(int milliseconds)
{
    m_saveTimer.setInterval(milliseconds);
}

void FileUserDefaults::load()
{
    // A write cut short by a kill leaves its temporary copy; the file itself is whole.
    if (QFileInfo(m_folder).isDir()) {
        PrivateFile::ensureFolder(m_folder);
        PrivateFile::removeStaleTemporaries(filePath());
    }
    QFile file(filePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not empty: saving now would replace what we could not read.
        qCWarning(lcDefaults) << "defaults: cannot read the settings file:" << file.errorString();
        m_writable = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (CorruptFile::isBlank(bytes))
        return;
    if (auto entries = decodeEntries(bytes)) {
        replaceAll(*entries);
        return;
    }
    qCWarning(lcDefaults) << "defaults: the settings file is damaged; starting with defaults";
    if (!CorruptFile::quarantine(filePath()))
        m_writable = false;
}

void FileUserDefaults::didChange()
{
    m_dirty = true;
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

bool FileUserDefaults::flush()
{
    m_saveTimer.stop();
    if (!m_dirty)
        return true;
    if (!m_writable)
        return false;
    QString error;
    if (!PrivateFile::ensureFolder(m_folder)) {
        qCWarning(lcDefaults) << "defaults: cannot create the settings folder";
        return false;
    }
    if (!PrivateFile::write(filePath(), encodeEntries(dictionary()), &error)) {
        qCWarning(lcDefaults) << "defaults: saving the settings failed:" << error;
        return false;
    }
    m_dirty = false;
    ++m_saveCount;
    return true;
}

std::optional<QList<QPair<QString, QVariant>>> FileUserDefaults::persistentDomain(const QString &applicationId) const
{
    if (applicationId == m_applicationId)
        return dictionary();
    QFile file(domainFilePath(applicationId));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeEntries(file.readAll());
}

QByteArray FileUserDefaults::encodeEntries(const QList<QPair<QString, QVariant>> &entries)
{
    QJsonArray rows;
    for (const auto &[key, value] : entries) {
        auto encoded = encodeValue(value);
        if (!encoded) {
            qCWarning(lcDefaults) << "defaults: a value of type" << value.typeName() << "cannot be saved:" << key;
            continue;
        }
        rows.append(QJsonArray{key, *encoded});
    }
    return QJsonDocument(QJsonObject{{"format", kFormat}, {"entries", rows}}).toJson(QJsonDocument::Indented);
}

std::optional<QList<QPair<QString, QVariant>>> FileUserDefaults::decodeEntries(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value("format").toInt() != kFormat || !root.value("entries").isArray())
        return std::nullopt;
    QList<QPair<QString, QVariant>> out;
    for (const QJsonValue &row : root.value("entries").toArray()) {
        const QJsonArray pair = row.toArray();
        if (pair.size() != 2 || !pair.at(0).isString())
            return std::nullopt;
        auto value = decodeValue(pair.at(1));
        if (!value)
            return std::nullopt;
        out.append({pair.at(0).toString(), *value});
    }
    return out;
}

} // namespace quendle
