#include "WembrelCore/reports/CrashLog.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace quendle::CrashLog {

namespace {
std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return value.toInteger(qint64(d));
}

// Lower-case hexadecimal without leading zeros; a negative offset keeps its sign.
QString hex(qint64 value)
{
    return QString::number(value, 16);
}

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

std::optional<CrashReport> parse(const QString &text, const QString &fileName, const QDateTime &date,
                                 const QString &bundleID)
{
    const qsizetype lineEnd = text.indexOf(u'\n');
    if (lineEnd < 0)
        return std::nullopt;

    const QJsonDocument headerDoc = QJsonDocument::fromJson(text.left(lineEnd).toUtf8());
    if (!headerDoc.isObject())
        return std::nullopt;
    const QJsonObject header = headerDoc.object();
    const QJsonValue headerBundle = header.value(QLatin1String("bundleID"));
    const QJsonValue bugType = header.value(QLatin1String("bug_type"));
    if (!headerBundle.isString() || headerBundle.toString() != bundleID || !bugType.isString()
        || bugType.toString() != QLatin1String("309"))
        return std::nullopt;

    const QJsonDocument bodyDoc = QJsonDocument::fromJson(text.mid(lineEnd + 1).toUtf8());
    const QJsonObject body = bodyDoc.isObject() ? bodyDoc.object() : QJsonObject();

    QString exception = QStringLiteral("Unknown");
    const QJsonValue exceptionValue = body.value(QLatin1String("exception"));
    if (exceptionValue.isObject()) {
        const QJsonObject e = exceptionValue.toObject();
        if (e.value(QLatin1String("type")).isString())
            exception = e.value(QLatin1String("type")).toString();
        if (e.value(QLatin1String("signal")).isString())
            exception += QStringLiteral(" (") + e.value(QLatin1String("signal")).toString() + u')';
    }

    QStringList images;
    for (const QJsonValue &image : body.value(QLatin1String("usedImages")).toArray()) {
        const QJsonValue name = image.toObject().value(QLatin1String("name"));
        images << (name.isString() ? name.toString() : QStringLiteral("?"));
    }

    const QJsonArray threads = body.value(QLatin1String("threads")).toArray();
    qint64 crashed = 0;
    if (const auto faulting = integer(body.value(QLatin1String("faultingThread")))) {
        crashed = *faulting;
    } else {
        for (qsizetype i = 0; i < threads.size(); ++i) {
            const QJsonValue triggered = threads.at(i).toObject().value(QLatin1String("triggered"));
            if (threads.at(i).isObject() && triggered.isBool() && triggered.toBool()) {
                crashed = i;
                break;
            }
        }
    }

    QStringList parts{exception};
    if (crashed >= 0 && crashed < threads.size()) {
        const QJsonArray frames = threads.at(crashed).toObject().value(QLatin1String("frames")).toArray();
        for (qsizetype i = 0; i < std::min<qsizetype>(3, frames.size()); ++i) {
            const QJsonObject frame = frames.at(i).toObject();
            QString image = QStringLiteral("?");
            if (const auto index = integer(frame.value(QLatin1String("imageIndex")));
                index && *index >= 0 && *index < images.size())
                image = images.at(*index);
            const QJsonValue symbol = frame.value(QLatin1String("symbol"));
            if (symbol.isString()) {
                parts << image + QStringLiteral(": ") + symbol.toString();
            } else {
                const qint64 offset = integer(frame.value(QLatin1String("imageOffset"))).value_or(0);
                parts << image + QStringLiteral("+0x") + hex(offset);
            }
        }
    }

    CrashReport report;
    report.fileName = fileName;
    report.date = date;
    report.exception = exception;
    report.signature = GraphemeText::prefix(parts.join(QStringLiteral(" \u00B7 ")), 500);
    report.text = text;
    return report;
}

std::optional<CrashReport> newest(const QString &folder, const QString &process, const QString &bundleID,
                                  const QDateTime &after)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);

    struct Candidate {
        QFileInfo info;
        QDateTime date;
    };
    QList<Candidate> candidates;
    const QString prefix = process + u'-';
    for (const QFileInfo &info : entries) {
        if (info.suffix() != QLatin1String("ips") || !info.fileName().startsWith(prefix))
            continue;
        const QDateTime modified = info.lastModified();
        if (!modified.isValid() || !(modified > after))
            continue;
        candidates.append({info, modified.toUTC()});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.date > b.date; });

    for (const Candidate &candidate : candidates) {
        // Oversized files are skipped before they are read.
        if (candidate.info.size() > maxFileSize)
            continue;
        QFile file(candidate.info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.read(maxFileSize + 1);
        if (bytes.size() > maxFileSize)
            continue;
        const auto text = strictUtf8(bytes);
        if (!text)
            continue;
        if (auto report = parse(*text, candidate.info.fileName(), candidate.date, bundleID))
            return report;
    }
    return std::nullopt;
}

} // namespace quendle::CrashLog
