#include "WembrelCore/settings/CorruptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace quendle::CorruptFile {

namespace {
Q_LOGGING_CATEGORY(lcCorrupt, "com.quendle.app.notch")

const QLatin1StringView kMarker(".corrupt-");
} // namespace

bool isBlank(const QByteArray &data)
{
    for (const char c : data) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

QString quarantineName(const QString &fileName, const QDateTime &now)
{
    return fileName + kMarker + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool quarantine(const QString &filePath)
{
    return quarantine(filePath, QDateTime::currentDateTime());
}

bool quarantine(const QString &filePath, const QDateTime &now)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return true;
    const QDir folder = info.dir();
    const QString base = quarantineName(info.fileName(), now);
    // Never replace an earlier damaged copy: two quarantines within one second get "-2", "-3" ...
    QString destination = folder.filePath(base);
    for (int n = 2; QFileInfo::exists(destination) || QFileInfo(destination).isSymLink(); ++n)
        destination = folder.filePath(base + QLatin1Char('-') + QString::number(n));

    if (QFile::rename(filePath, destination))
        return true;
    if (QFile::copy(filePath, destination)) {
        qCWarning(lcCorrupt) << "corrupt-file: could not move" << info.fileName() << "aside, kept a copy";
        return true;
    }
    qCWarning(lcCorrupt) << "corrupt-file: could not set" << info.fileName() << "aside; leaving it in place";
    return false;
}

bool hasQuarantined(const QString &filePath)
{
    const QFileInfo info(filePath);
    const QDir folder = info.dir();
    if (!folder.exists())
        return false;
    const QString prefix = info.fileName() + kMarker;
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(names.begin(), names.end(), [&](const QString &name) { return name.startsWith(prefix); });
}

} // namespace quendle::CorruptFile
