#pragma once

#include "WembrelCore/agents/AgentAsk.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace quendle {

// Turns an agent's permission-hook input into an approval request, and the
// app's reply into the decision document the agent reads back.
namespace ClaudeAskHook {

inline constexpr qint64 maxStdin = 4194304;
inline constexpr qint64 maxString = 16000;
inline constexpr qint64 hookTimeout = 600;
inline constexpr double helperWait = 590.0;
inline constexpr double codexWait = 120.0;

struct Parsed {
    AgentAskRequest request;
    QJsonObject toolInput; // as received, not cut
    QJsonArray suggestions;
    std::optional<QString> transcript;
    friend bool operator==(const Parsed &, const Parsed &) = default;
};

// Absent: nothing for the app to answer (the agent asks in its terminal).
std::optional<Parsed> parse(const QByteArray &stdinBytes, const QHash<QString, QString> &env,
                            const std::optional<QString> &tty);
// The decision to print, or absent to leave it to the agent's own prompt.
std::optional<QByteArray> output(const AgentAskReply &reply, const Parsed &parsed);
// The first rule suggestion that may be kept for the rest of the session.
std::optional<QJsonObject> sessionSuggestion(const QJsonArray &suggestions);

// Long strings and lists in a tool input, cut to what the app is sent.
QJsonValue cut(const QJsonValue &value);

} // namespace ClaudeAskHook

} // namespace quendle
