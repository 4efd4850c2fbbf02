#include "WembrelCore/agents/ClaudeTranscriptWatch.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

#include <utility>

namespace quendle::ClaudeTranscriptWatch {

bool answered(const QByteArray &bytes, qint64 base, qint64 since, const QString &tool, const QJsonObject &input)
{
    QSet<QString> calls;
    QList<std::pair<QString, qint64>> results;
    qint64 offset = base;
    qsizetype start = 0;
    for (;;) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed;
        const QByteArrayView piece(bytes.constData() + start, end - start);
        const qint64 pieceOffset = offset;
        offset += piece.size() + 1;
        // One huge line (a large tool output) is never parsed, and lines
        // without a call or a result are not parsed at all.
        if (piece.size() <= 4194303
            && (piece.contains(QByteArrayView("\"tool_use\"")) || piece.contains(QByteArrayView("\"tool_result\"")))) {
            const QJsonDocument doc = QJsonDocument::fromJson(piece.toByteArray());
            const QJsonValue content = doc.object().value(QStringLiteral("message")).toObject().value(QStringLiteral("content"));
            if (doc.isObject() && doc.object().value(QStringLiteral("message")).isObject() && content.isArray()) {
                for (const QJsonValue &itemValue : content.toArray()) {
                    if (!itemValue.isObject())
                        continue;
                    const QJsonObject item = itemValue.toObject();
                    const QString type = item.value(QStringLiteral("type")).toString();
                    if (type == QStringLiteral("tool_use") && item.value(QStringLiteral("name")).toString() == tool
                        && item.value(QStringLiteral("name")).isString() && item.value(QStringLiteral("id")).isString()
                        && item.value(QStringLiteral("input")).isObject()
                        && item.value(QStringLiteral("input")).toObject() == input) {
                        calls.insert(item.value(QStringLiteral("id")).toString());
                    } else if (type == QStringLiteral("tool_result")
                               && item.value(QStringLiteral("tool_use_id")).isString()) {
                        results.append({item.value(QStringLiteral("tool_use_id")).toString(), pieceOffset});
                    }
                }
            }
        }
        if (feed < 0)
            break;
        start = feed + 1;
    }
    for (const auto &result : std::as_const(results)) {
        if (calls.contains(result.first) && result.second >= since)
            return true;
    }
    return false;
}

} // namespace quendle::ClaudeTranscriptWatch
