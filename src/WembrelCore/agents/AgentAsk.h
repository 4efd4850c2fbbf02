#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace quendle {

// What a coding agent asks the user through its permission hook.
enum class AgentAskKind { permission, question, plan };

QString agentAskKindRaw(AgentAskKind kind);
std::optional<AgentAskKind> agentAskKindFromRaw(const QString &raw);

// The one request line the hook sends to the app (protocol version 1).
struct AgentAskRequest {
    static inline const QString codex = QStringLiteral("Codex");

    AgentAskRequest() = default;
    AgentAskRequest(AgentAskKind kind, QString session, QString project, QString cwd, std::optional<QString> app,
                    std::optional<QString> term, std::optional<QString> tty, QString tool, QString input,
                    std::optional<QString> suggestions = std::nullopt, std::optional<QString> agent = std::nullopt);

    qint64 v = 1;
    AgentAskKind kind = AgentAskKind::permission;
    QString session;
    QString project;
    QString cwd;
    std::optional<QString> app;
    std::optional<QString> term;
    std::optional<QString> tty;
    QString tool;
    QString input = QStringLiteral("{}"); // compact JSON, keys sorted, long values cut
    std::optional<QString> suggestions;    // JSON array text
    std::optional<QString> agent;          // absent: Claude Code

    QString agentName() const { return agent.value_or(QStringLiteral("Claude Code")); }
    bool isCodex() const { return agent && *agent == codex; }
    // An empty session never matches, not even another empty one.
    bool sameSession(const AgentAskRequest &other) const;

    QByteArray encoded() const;
    static std::optional<AgentAskRequest> decode(const QByteArray &json);

    friend bool operator==(const AgentAskRequest &, const AgentAskRequest &) = default;
};

// The one reply line the app sends back on the same connection.
struct AgentAskReply {
    enum class Action { allow, deny, answer, pass };

    AgentAskReply() = default;
    explicit AgentAskReply(Action action, std::optional<QString> message = std::nullopt,
                           std::optional<QMap<QString, QString>> answers = std::nullopt,
                           std::optional<bool> forSession = std::nullopt)
        : action(action), message(std::move(message)), answers(std::move(answers)), forSession(forSession)
    {
    }
    // The app does not decide: the agent asks in its own terminal.
    static AgentAskReply pass() { return AgentAskReply(Action::pass); }

    Action action = Action::pass;
    std::optional<QString> message;
    std::optional<QMap<QString, QString>> answers; // keyed by the question's text
    std::optional<bool> forSession;

    QByteArray encoded() const;
    static std::optional<AgentAskReply> decode(const QByteArray &json);

    friend bool operator==(const AgentAskReply &, const AgentAskReply &) = default;
};

// The texts of one approval card.
struct AgentAskContent {
    QString title;
    QString line;
    std::optional<QString> risk;
    std::optional<QString> sessionLabel;
    bool assessed = false;
    friend bool operator==(const AgentAskContent &, const AgentAskContent &) = default;
};

// Holds back answers to a card that has only just appeared.
struct AgentAskLockout {
    std::optional<QString> id;
    double since = 0;
    friend bool operator==(const AgentAskLockout &, const AgentAskLockout &) = default;
};

} // namespace quendle
