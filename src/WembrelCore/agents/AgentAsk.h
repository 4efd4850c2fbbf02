#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// The approval request a hook sends as one JSON line.
struct AgentAskRequest {
    int v = 1;
    QString kind;
    QString session;
    QString project;
    QString cwd;
    std::optional<QString> app;
    std::optional<QString> term;
    std::optional<QString> tty;
    QString tool;
    QJsonObject input;
    std::optional<QJsonArray> suggestions;
    std::optional<QString> agent;
    friend bool operator==(const AgentAskRequest &, const AgentAskRequest &) = default;
};

// The reply read back from the reply line.
struct AgentAskReply {
    enum class Action { allow, deny, answer, pass };
    Action action = Action::pass;
    std::optional<QString> message;
    std::optional<QHash<QString, QString>> answers;
    std::optional<bool> forSession;
    friend bool operator==(const AgentAskReply &, const AgentAskReply &) = default;
};

namespace ClaudeAskHook {

// What the hook read from its input.
struct Parsed {
    AgentAskRequest request;
    QJsonObject toolInput;
    QJsonArray suggestions;
    std::optional<QString> transcript;
    friend bool operator==(const Parsed &, const Parsed &) = default;
};

} // namespace ClaudeAskHook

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
