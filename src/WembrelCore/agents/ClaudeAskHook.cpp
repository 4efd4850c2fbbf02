#include "WembrelCore/agents/ClaudeAskHook.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QJsonDocument>

namespace quendle::ClaudeAskHook {

namespace {

// The last component of a folder path: trailing slashes ignored, "/" stays "/".
QString hookLastComponent(const QString &path)
{
    if (path.isEmpty())
        return path;
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (trimmed == QStringLiteral("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString hookCompact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QString> hookEnv(const QHash<QString, QString> &env, const char *name, qsizetype limit)
{
    const auto found = env.constFind(QString::fromLatin1(name));
    if (found == env.constEnd())
        return std::nullopt;
    return GraphemeText::prefix(*found, limit);
}

} // namespace

QJsonValue cut(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Code units bound grapheme clusters from above, so short strings skip the count.
        if (text.size() <= maxString)
            return value;
        return GraphemeText::prefix(text, maxString);
    }
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        QJsonArray out;
        for (qsizetype i = 0; i < list.size() && i < 200; ++i)
            out.append(cut(list.at(i)));
        return out;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = cut(it.value());
        return object;
    }
    return value;
}

std::optional<Parsed> parse(const QByteArray &stdinBytes, const QHash<QString, QString> &env,
                            const std::optional<QString> &tty)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stdinBytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue event = o.value(QStringLiteral("hook_event_name"));
    const QJsonValue toolName = o.value(QStringLiteral("tool_name"));
    const QJsonValue toolInput = o.value(QStringLiteral("tool_input"));
    if (!event.isString() || !toolName.isString() || toolName.toString().isEmpty() || !toolInput.isObject())
        return std::nullopt;
    if (event.toString() != QStringLiteral("PermissionRequest"))
        return std::nullopt;
    const QString tool = toolName.toString();
    const QJsonObject input = toolInput.toObject();

    AgentAskKind kind = AgentAskKind::permission;
    if (tool == QStringLiteral("AskUserQuestion")) {
        const QJsonValue questions = input.value(QStringLiteral("questions"));
        if (!questions.isArray() || questions.toArray().isEmpty())
            return std::nullopt;
        kind = AgentAskKind::question;
    } else if (tool == QStringLiteral("ExitPlanMode")) {
        kind = AgentAskKind::plan;
    }

    QString cwd;
    if (o.value(QStringLiteral("cwd")).isString())
        cwd = o.value(QStringLiteral("cwd")).toString();
    else if (env.contains(QStringLiteral("PWD")))
        cwd = env.value(QStringLiteral("PWD"));
    const QString projectDir = env.value(QStringLiteral("CLAUDE_PROJECT_DIR"));
    const QString project = GraphemeText::prefix(hookLastComponent(projectDir.isEmpty() ? cwd : projectDir), 80);

    QJsonArray suggestions;
    const QJsonValue offered = o.value(QStringLiteral("permission_suggestions"));
    if (offered.isArray()) {
        const QJsonArray list = offered.toArray();
        const bool allObjects = std::all_of(list.begin(), list.end(), [](const QJsonValue &v) { return v.isObject(); });
        if (allObjects)
            suggestions = list;
    }
    const QJsonValue sessionValue = o.value(QStringLiteral("session_id"));
    const QString session = sessionValue.isString() ? GraphemeText::prefix(sessionValue.toString(), 80) : QString();

    Parsed parsed;
    parsed.request = AgentAskRequest(kind, session, project, cwd, hookEnv(env, "__CFBundleIdentifier", 120),
                                     hookEnv(env, "TERM_PROGRAM", 40), tty, GraphemeText::prefix(tool, 120),
                                     hookCompact(cut(input).toObject()));
    if (!suggestions.isEmpty())
        parsed.request.suggestions = QString::fromUtf8(QJsonDocument(suggestions).toJson(QJsonDocument::Compact));
    parsed.toolInput = input;
    parsed.suggestions = suggestions;
    const QJsonValue transcript = o.value(QStringLiteral("transcript_path"));
    if (transcript.isString() && !transcript.toString().isEmpty())
        parsed.transcript = transcript.toString();
    return parsed;
}

std::optional<QJsonObject> sessionSuggestion(const QJsonArray &suggestions)
{
    for (const QJsonValue &value : suggestions) {
        QJsonObject entry = value.toObject();
        const QString type = entry.value(QStringLiteral("type")).toString();
        if (!entry.value(QStringLiteral("type")).isString()
            || (type != QStringLiteral("addRules") && type != QStringLiteral("setMode")))
            continue;
        if (type == QStringLiteral("setMode") && entry.value(QStringLiteral("mode")) != QJsonValue(QStringLiteral("acceptEdits")))
            return std::nullopt;
        entry.insert(QStringLiteral("destination"), QStringLiteral("session"));
        return entry;
    }
    return std::nullopt;
}

std::optional<QByteArray> output(const AgentAskReply &reply, const Parsed &parsed)
{
    const AgentAskKind kind = parsed.request.kind;
    QJsonObject decision;
    switch (reply.action) {
    case AgentAskReply::Action::pass:
        return std::nullopt;
    case AgentAskReply::Action::answer: {
        if (kind != AgentAskKind::question || !reply.answers || reply.answers->isEmpty())
            return std::nullopt;
        QJsonObject answers;
        for (auto it = reply.answers->cbegin(); it != reply.answers->cend(); ++it)
            answers.insert(it.key(), it.value());
        QJsonObject updated = parsed.toolInput;
        updated.insert(QStringLiteral("answers"), answers);
        decision.insert(QStringLiteral("behavior"), QStringLiteral("allow"));
        decision.insert(QStringLiteral("updatedInput"), updated);
        break;
    }
    case AgentAskReply::Action::deny: {
        if (kind == AgentAskKind::question)
            return std::nullopt;
        QString message;
        if (reply.message && !reply.message->isEmpty())
            message = GraphemeText::prefix(*reply.message, 2000);
        else if (kind == AgentAskKind::plan)
            message = QStringLiteral("Keep planning.");
        else
            message = QStringLiteral("The user denied this from Quendle.");
        decision.insert(QStringLiteral("behavior"), QStringLiteral("deny"));
        decision.insert(QStringLiteral("message"), message);
        break;
    }
    case AgentAskReply::Action::allow:
        if (kind == AgentAskKind::question)
            return std::nullopt;
        decision.insert(QStringLiteral("behavior"), QStringLiteral("allow"));
        if (reply.forSession.value_or(false)) {
            if (const std::optional<QJsonObject> rule = sessionSuggestion(parsed.suggestions))
                decision.insert(QStringLiteral("updatedPermissions"), QJsonArray{*rule});
        }
        break;
    }
    QJsonObject specific;
    specific.insert(QStringLiteral("decision"), decision);
    specific.insert(QStringLiteral("hookEventName"), QStringLiteral("PermissionRequest"));
    QJsonObject document;
    document.insert(QStringLiteral("hookSpecificOutput"), specific);
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

} // namespace quendle::ClaudeAskHook
