#pragma once

#include "Wembrel/agents/AgentAskCenter.h"
#include "WembrelCore/agents/AgentAskMetrics.h"

#include <QColor>
#include <QMap>
#include <QStringList>

#include <optional>

namespace quendle {

// The approval card's texts, buttons and sizes, worked out without a display.
namespace AgentAskCard {

// What the user has picked, typed or noted on the card; reset when another request comes on.
struct AnswerState {
    QMap<int, QStringList> picks;
    QMap<int, QString> typed;
    QString note;
    bool noting = false;
    friend bool operator==(const AnswerState &, const AnswerState &) = default;
};

enum class Control {
    allow,
    deny,
    sessionAllow,
    hold,
    denyWhy,
    approvePlan,
    keepPlanning,
    send,
    cancel,
    back,
    submit,
    openTerminal,
    answerInTerminal,
    allowAll,
};

struct Button {
    Control control;
    QString title;
    std::optional<QString> symbol;
    bool primary = false;
    int shortcut = 0; // a QKeySequence value, 0 for none
    QString help;
    bool enabled = true;
    bool iconOnly = false;
};

enum class Row { note, plan, questions, permission };

// The card state read from the approval centre.
struct Input {
    QList<AgentAskCenter::Pending> pending;
    std::optional<QString> shownID;
    int page = 0;
    int batch = 0;
    double budget = 0;
};

struct Card {
    std::optional<AgentAskCenter::Pending> shown;
    QString waitingSince;
    std::optional<QString> counter; // "2 of 3 waiting"
    QString symbol;
    QString title;
    std::optional<QString> risk;
    Row row = Row::permission;
    QList<Button> decision;
    QString notePlaceholder;
    QList<Button> actions;
    AgentAskMetrics::Layout layout;
};

inline const QString emptyText =
    QStringLiteral("Nothing is waiting. Claude asked in the terminal, or it was answered there.");

std::optional<AgentAskCenter::Pending> shownOf(const Input &input);
// `time` formats the arrival time as the clock shows times.
Card card(const Input &input, const AnswerState &state, const std::function<QString(const QDateTime &)> &time);
QString askerTitle(const std::optional<AgentAskCenter::Pending> &shown);
double detailHeight(const std::optional<AgentAskCenter::Pending> &shown, int page, double budget);
// The entry Previous (-1) or Next (+1) brings on; both wrap around.
std::optional<QString> step(const Input &input, int by);
QString agentWord(const AgentAskRequest &request);

// The question form.
void togglePick(AnswerState &state, int question, const QString &label, bool multi);
std::optional<QString> answerText(const AnswerState &state, int question);
std::optional<QString> pageCounter(const QList<AskQuestion> &questions, int page);
QString submitTitle(int questions, int page);
// Every question's answer keyed by its text, or absent while one is missing.
std::optional<QMap<QString, QString>> answers(const QList<AskQuestion> &questions, const AnswerState &state);
QString optionHint(int index);
QString optionSymbol(bool multi, bool picked);

// The request bodies.
QString shortPath(const QString &path, const QString &cwd, const QString &home);
QString editHeader(const QString &path, const QString &cwd, const QString &home, qint64 added, qint64 removed);
struct DiffStyle {
    QString marker;
    QColor text;
    QColor fill;
};
DiffStyle diffStyle(DiffLine::Kind kind);

} // namespace AgentAskCard

} // namespace quendle
