#include "WembrelCore/agents/AgentModelName.h"

#include <QStringList>

namespace quendle::AgentModelName {

std::optional<QString> shortName(const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    const QString lower = id->toLower();
    if (lower.isEmpty() || lower == QLatin1String("<synthetic>"))
        return std::nullopt;
    for (const char *family : {"opus", "sonnet", "haiku"}) {
        if (lower.contains(QLatin1String(family))) {
            const QString word = QString::fromLatin1(family);
            return word.left(1).toUpper() + word.mid(1);
        }
    }
    if (lower.startsWith(QLatin1String("gpt-"))) {
        const QStringList parts = lower.mid(4).split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return QStringLiteral("GPT");
        QString out = QStringLiteral("GPT-") + parts.first();
        for (qsizetype i = 1; i < parts.size(); ++i)
            out += QLatin1Char(' ') + parts.at(i).left(1).toUpper() + parts.at(i).mid(1);
        return out;
    }
    if (id->isEmpty() || id->size() > 32)
        return std::nullopt;
    for (const QChar c : *id) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'))
            return std::nullopt;
    }
    return *id;
}

} // namespace quendle::AgentModelName
