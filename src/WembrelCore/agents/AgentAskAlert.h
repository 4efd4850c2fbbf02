#pragma once

#include "WembrelCore/agents/AgentAsk.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace quendle {

// How a waiting approval request shows outside its own page: the buttons of
// its alert card, its ear texts and its tint. Pure; the AI module acts on it.
namespace AgentAskAlert {

inline const QString eventKind = QStringLiteral("ai.stuck");
// The waiting ear's activity id; a request's alert is `eventIDPrefix` + its id.
inline const QString waitingEarID = QStringLiteral("ai.stuck.ask.waiting");
inline const QString eventIDPrefix = QStringLiteral("ai.stuck.ask.");
inline const QString claudeTint = QStringLiteral("#D97757");

struct Button {
    enum class Effect { allow, deny, answer, review };
    QString title;
    QString symbol;
    Effect effect = Effect::review;
    // The chosen option of the one question (effect answer).
    QString answer;
    friend bool operator==(const Button &, const Button &) = default;
};

// Simple requests are answered from the card; a risky permission, a longer
// question and a plan go to the full ask page.
QList<Button> buttons(AgentAskKind kind, const AgentAskContent &content);
// The answers map of an option button: the first question's text to the label.
QMap<QString, QString> optionAnswers(const QList<AskQuestion> &questions, const QString &label);

QString earLabel(AgentAskKind kind);
QString symbol(AgentAskKind kind);
// Codex requests take the AI module's accent; every other agent Claude's colour.
QString tint(const AgentAskRequest &request, const QString &aiAccent);
// "Agent: title"; the body joins the project and the content's line.
QString title(const AgentAskRequest &request, const AgentAskContent &content);
QString body(const AgentAskRequest &request, const AgentAskContent &content);
// The coalescing key of a request's alert.
QString key(const QString &pendingID);
// The waiting ear's right side: the first request's label, or "N waiting".
QString waitingText(AgentAskKind firstKind, qsizetype count);
QString waitingDetail(const AgentAskRequest &request, const AgentAskContent &content);
// The timeline's session of a request: its first 80 characters, none when empty.
std::optional<QString> session(const AgentAskRequest &request);

} // namespace AgentAskAlert

} // namespace quendle
