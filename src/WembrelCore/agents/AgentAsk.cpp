#include "WembrelCore/agents/AgentAsk.h"

#include "WembrelCore/foundation/JsonFields.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

namespace quendle {

namespace {

const QString askKindNames[] = { QStringLiteral("permission"), QStringLiteral("question"), QStringLiteral("plan") };
const QString askActionNames[]
    = { QStringLiteral("allow"), QStringLiteral("deny"), QStringLiteral("answer"), QStringLiteral("pass") };

void askPutOptional(QJsonObject &object, const QString &key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}

// The raw text of the top-level "v" value of a valid JSON object: absent when
// the key is missing or written more than once. The parsed value cannot tell
// 1 from 1.0, as whole doubles are kept as integers.
std::optional<QByteArray> askVersionToken(const QByteArray &json)
{
    const qsizetype n = json.size();
    const auto skipSpace = [&](qsizetype at) {
        while (at < n && (json[at] == ' ' || json[at] == '\t' || json[at] == '\n' || json[at] == '\r'))
            ++at;
        return at;
    };
    std::optional<QByteArray> token;
    int depth = 0;
    for (qsizetype i = 0; i < n;) {
        const char c = json[i];
        if (c != '"') {
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            ++i;
            continue;
        }
        const qsizetype start = ++i;
        while (i < n && json[i] != '"')
            i += json[i] == '\\' ? 2 : 1;
        const QByteArray text = json.mid(start, i - start);
        ++i;
        qsizetype at = skipSpace(i);
        if (depth != 1 || at >= n || json[at] != ':' || (text != "v" && text != "\\u0076"))
            continue;
        if (token)
            return std::nullopt;
        const qsizetype from = skipSpace(at + 1);
        at = from;
        while (at < n && json[at] != ',' && json[at] != '}' && json[at] != ' ' && json[at] != '\t' && json[at] != '\n'
            && json[at] != '\r')
            ++at;
        token = json.mid(from, at - from);
    }
    return token;
}

bool askWholeNumber(const QByteArray &token)
{
    const qsizetype digits = token.startsWith('-') ? 1 : 0;
    if (token.size() <= digits)
        return false;
    for (qsizetype i = digits; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9')
            return false;
    }
    return true;
}

} // namespace

QString agentAskKindRaw(AgentAskKind kind)
{
    return askKindNames[int(kind)];
}

std::optional<AgentAskKind> agentAskKindFromRaw(const QString &raw)
{
    for (int i = 0; i < 3; ++i) {
        if (askKindNames[i] == raw)
            return AgentAskKind(i);
    }
    return std::nullopt;
}

AgentAskRequest::AgentAskRequest(AgentAskKind kind, QString session, QString project, QString cwd,
    std::optional<QString> app, std::optional<QString> term, std::optional<QString> tty, QString tool, QString input,
    std::optional<QString> suggestions, std::optional<QString> agent)
    : kind(kind)
    , session(std::move(session))
    , project(std::move(project))
    , cwd(std::move(cwd))
    , app(std::move(app))
    , term(std::move(term))
    , tty(std::move(tty))
    , tool(std::move(tool))
    , input(std::move(input))
    , suggestions(std::move(suggestions))
    , agent(std::move(agent))
{
}

bool AgentAskRequest::sameSession(const AgentAskRequest &other) const
{
    return !session.isEmpty() && session == other.session && agent == other.agent;
}

QByteArray AgentAskRequest::encoded() const
{
    QJsonObject o;
    o.insert(QStringLiteral("v"), v);
    o.insert(QStringLiteral("kind"), agentAskKindRaw(kind));
    o.insert(QStringLiteral("session"), session);
    o.insert(QStringLiteral("project"), project);
    o.insert(QStringLiteral("cwd"), cwd);
    askPutOptional(o, QStringLiteral("app"), app);
    askPutOptional(o, QStringLiteral("term"), term);
    askPutOptional(o, QStringLiteral("tty"), tty);
    o.insert(QStringLiteral("tool"), tool);
    o.insert(QStringLiteral("input"), input);
    askPutOptional(o, QStringLiteral("suggestions"), suggestions);
    askPutOptional(o, QStringLiteral("agent"), agent);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<AgentAskRequest> AgentAskRequest::decode(const QByteArray &json)
{
    const std::optional<QJsonObject> object = jsonObjectOf(json);
    if (!object)
        return std::nullopt;
    const QJsonObject &o = *object;
    AgentAskRequest r;
    // The version must be a whole number as written, not 1.0.
    const QVariant version = o.value(QStringLiteral("v")).toVariant();
    const std::optional<QByteArray> versionToken = askVersionToken(json);
    if (version.typeId() != QMetaType::LongLong || !versionToken || !askWholeNumber(*versionToken))
        return std::nullopt;
    r.v = version.toLongLong();
    const std::optional<AgentAskKind> kind = agentAskKindFromRaw(o.value(QStringLiteral("kind")).toString());
    if (!o.value(QStringLiteral("kind")).isString() || !kind)
        return std::nullopt;
    r.kind = *kind;
    for (const auto &[key, field] : { std::pair { QStringLiteral("session"), &r.session },
             std::pair { QStringLiteral("project"), &r.project }, std::pair { QStringLiteral("cwd"), &r.cwd },
             std::pair { QStringLiteral("tool"), &r.tool }, std::pair { QStringLiteral("input"), &r.input } }) {
        const QJsonValue value = o.value(key);
        if (!value.isString())
            return std::nullopt;
        *field = value.toString();
    }
    if (!readOptionalText(o, "app", r.app) || !readOptionalText(o, "term", r.term) || !readOptionalText(o, "tty", r.tty)
        || !readOptionalText(o, "suggestions", r.suggestions) || !readOptionalText(o, "agent", r.agent))
        return std::nullopt;
    return r;
}

QByteArray AgentAskReply::encoded() const
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), askActionNames[int(action)]);
    askPutOptional(o, QStringLiteral("message"), message);
    if (answers) {
        QJsonObject a;
        for (auto it = answers->cbegin(); it != answers->cend(); ++it)
            a.insert(it.key(), it.value());
        o.insert(QStringLiteral("answers"), a);
    }
    if (forSession)
        o.insert(QStringLiteral("forSession"), *forSession);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<AgentAskReply> AgentAskReply::decode(const QByteArray &json)
{
    const std::optional<QJsonObject> object = jsonObjectOf(json);
    if (!object)
        return std::nullopt;
    const QJsonObject &o = *object;
    AgentAskReply r;
    const QJsonValue action = o.value(QStringLiteral("action"));
    bool known = false;
    for (int i = 0; i < 4 && action.isString(); ++i) {
        if (askActionNames[i] == action.toString()) {
            r.action = Action(i);
            known = true;
        }
    }
    if (!known || !readOptionalText(o, "message", r.message))
        return std::nullopt;
    const QJsonValue answers = o.value(QStringLiteral("answers"));
    if (answers.isObject()) {
        QMap<QString, QString> map;
        const QJsonObject a = answers.toObject();
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            map.insert(it.key(), it.value().toString());
        }
        r.answers = map;
    } else if (!answers.isUndefined() && !answers.isNull()) {
        return std::nullopt;
    }
    const QJsonValue forSession = o.value(QStringLiteral("forSession"));
    if (forSession.isBool())
        r.forSession = forSession.toBool();
    else if (!forSession.isUndefined() && !forSession.isNull())
        return std::nullopt;
    return r;
}

} // namespace quendle
