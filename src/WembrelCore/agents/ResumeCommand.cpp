#include "WembrelCore/agents/ResumeCommand.h"

namespace quendle::ResumeCommand {

bool isSessionID(const QString &id)
{
    if (id.size() != 36)
        return false;
    for (qsizetype i = 0; i < id.size(); ++i) {
        const ushort u = id.at(i).unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (u != '-')
                return false;
        } else if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) {
            return false;
        }
    }
    return true;
}

QString shellQuoted(const QString &folder)
{
    QString quoted = folder;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

std::optional<QStringList> words(const QString &agent, const QString &sessionID)
{
    const QString name = agent.toLower();
    if (name == QLatin1String("claude code") || name == QLatin1String("claude")) {
        if (isSessionID(sessionID))
            return QStringList{QStringLiteral("claude"), QStringLiteral("--resume"), sessionID};
        return std::nullopt;
    }
    if (name == QLatin1String("codex")) {
        if (isSessionID(sessionID))
            return QStringList{QStringLiteral("codex"), QStringLiteral("resume"), sessionID};
        if (sessionID.startsWith(QLatin1String("rollout-")) && sessionID.size() >= 36) {
            const QString tail = sessionID.right(36);
            if (isSessionID(tail))
                return QStringList{QStringLiteral("codex"), QStringLiteral("resume"), tail};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> make(const QString &agent, const QString &sessionID, const std::optional<QString> &folder)
{
    const auto command = words(agent, sessionID);
    if (!command)
        return std::nullopt;
    const bool absolute = folder && folder->startsWith(QLatin1Char('/'));
    if (command->first() == QLatin1String("claude") && !absolute)
        return std::nullopt;
    const QString joined = command->join(QLatin1Char(' '));
    if (absolute && !folder->contains(QLatin1Char('\n')) && !folder->contains(QChar(0)))
        return QStringLiteral("cd ") + shellQuoted(*folder) + QStringLiteral(" && ") + joined;
    return joined;
}

} // namespace quendle::ResumeCommand
