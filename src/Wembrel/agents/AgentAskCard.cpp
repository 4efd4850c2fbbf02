#include "Wembrel/agents/AgentAskCard.h"

#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/agents/CommandRisk.h"
#include "WembrelCore/design/TextOverflow.h"
#include "WembrelCore/foundation/PlatformWords.h"

#include <QDir>
#include <QKeySequence>

namespace quendle::AgentAskCard {

namespace {

qsizetype askCardPosition(const Input &input)
{
    const std::optional<AgentAskCenter::Pending> shown = shownOf(input);
    for (qsizetype i = 0; shown && i < input.pending.size(); ++i) {
        if (input.pending[i].id == shown->id)
            return i;
    }
    return 0;
}

const QList<AskQuestion> *askCardQuestions(const AgentAskContent &content)
{
    const auto *questions = std::get_if<AgentAskContent::Questions>(&content.body);
    return questions ? &questions->list : nullptr;
}

Button askCardButton(Control control, const QString &title, std::optional<QString> symbol, bool primary,
                     int shortcut = 0)
{
    return Button{control, title, std::move(symbol), primary, shortcut, {}, true, false};
}

} // namespace

std::optional<AgentAskCenter::Pending> shownOf(const Input &input)
{
    if (input.pending.isEmpty())
        return std::nullopt;
    for (const AgentAskCenter::Pending &entry : input.pending) {
        if (input.shownID && entry.id == *input.shownID)
            return entry;
    }
    return input.pending.first();
}

QString agentWord(const AgentAskRequest &request)
{
    return request.isCodex() ? QStringLiteral("Codex") : QStringLiteral("Claude");
}

Card card(const Input &input, const AnswerState &state, const std::function<QString(const QDateTime &)> &time)
{
    Card card;
    card.shown = shownOf(input);
    card.layout = AgentAskMetrics::layout(
        card.shown ? std::optional<AgentAskContent>(card.shown->content) : std::nullopt, input.page, input.budget);
    if (!card.shown)
        return card;
    const AgentAskCenter::Pending &shown = *card.shown;
    const AgentAskContent &content = shown.content;
    const AgentAskRequest &request = shown.request;

    card.waitingSince = QStringLiteral("Waiting since ") + time(shown.at);
    if (input.pending.size() >= 2)
        card.counter = QStringLiteral("%1 of %2 waiting").arg(askCardPosition(input) + 1).arg(input.pending.size());

    card.symbol = request.kind == AgentAskKind::question ? QStringLiteral("questionmark.bubble.fill")
                                                         : QStringLiteral("hand.raised.fill");
    const QList<AskQuestion> *questions = askCardQuestions(content);
    card.title = questions && input.page >= 0 && input.page < questions->size() ? (*questions)[input.page].question
                                                                               : content.title;
    card.risk = content.risk;

    const int cmdY = QKeySequence(Qt::CTRL | Qt::Key_Y)[0].toCombined();
    const int cmdN = QKeySequence(Qt::CTRL | Qt::Key_N)[0].toCombined();
    const QString who = agentWord(request);
    if (state.noting) {
        card.row = Row::note;
        card.notePlaceholder = request.kind == AgentAskKind::plan
                                   ? QStringLiteral("What should change in the plan?")
                                   : QStringLiteral("Tell ") + who + QStringLiteral(" what to do instead");
        card.decision = {askCardButton(Control::send, QStringLiteral("Send"), std::nullopt, true),
                         askCardButton(Control::cancel, QStringLiteral("Cancel"), std::nullopt, false)};
    } else if (request.kind == AgentAskKind::plan) {
        card.row = Row::plan;
        card.decision = {
            askCardButton(Control::approvePlan, QStringLiteral("Approve plan"), QStringLiteral("checkmark"), true, cmdY),
            askCardButton(Control::keepPlanning, QStringLiteral("Keep planning"), std::nullopt, false)};
    } else if (request.kind == AgentAskKind::question && questions) {
        card.row = Row::questions;
        if (input.page >= 1)
            card.decision.append(askCardButton(Control::back, QStringLiteral("Back"), QStringLiteral("chevron.left"), false));
        Button submit = askCardButton(Control::submit, submitTitle(int(questions->size()), input.page), std::nullopt,
                                      true, QKeySequence(Qt::CTRL | Qt::Key_Return)[0].toCombined());
        submit.enabled = answerText(state, input.page).has_value();
        card.decision.append(submit);
    } else {
        card.row = Row::permission;
        if (content.risk) {
            card.decision = {askCardButton(Control::hold, QStringLiteral("Hold to allow"), std::nullopt, false),
                             askCardButton(Control::deny, QStringLiteral("Deny"), QStringLiteral("xmark"), true, cmdN)};
        } else {
            card.decision = {
                askCardButton(Control::allow, QStringLiteral("Allow  ") + PlatformWords::shortcut(QStringLiteral("Y")), QStringLiteral("checkmark"), true, cmdY),
                askCardButton(Control::deny, QStringLiteral("Deny  ") + PlatformWords::shortcut(QStringLiteral("N")), QStringLiteral("xmark"), false, cmdN)};
            if (content.sessionLabel)
                card.decision.append(askCardButton(Control::sessionAllow, *content.sessionLabel, std::nullopt, false));
        }
        Button why = askCardButton(Control::denyWhy, QString(), QStringLiteral("text.bubble"), false);
        why.help = QStringLiteral("Deny and tell ") + who + QStringLiteral(" why");
        why.iconOnly = true;
        card.decision.append(why);
    }

    card.actions.append(askCardButton(Control::openTerminal, QStringLiteral("Open Terminal"), QStringLiteral("terminal"), false));
    if (request.isCodex()) {
        Button pass = askCardButton(Control::answerInTerminal, QStringLiteral("Answer in terminal"), std::nullopt, false);
        pass.help = QStringLiteral("Codex asks in its terminal instead");
        card.actions.append(pass);
    }
    if (input.batch >= 2) {
        Button all = askCardButton(Control::allowAll, QStringLiteral("Allow all ") + QString::number(input.batch),
                                   QStringLiteral("checkmark.circle"), false);
        all.help = QStringLiteral("Allows every waiting command and edit from this session that isn't risky. "
                                  "Questions, plans, risky commands and other tools still wait for you.");
        card.actions.append(all);
    }
    return card;
}

QString askerTitle(const std::optional<AgentAskCenter::Pending> &shown)
{
    if (!shown)
        return QStringLiteral("Claude Code");
    QString title = shown->request.agentName();
    if (!shown->request.project.isEmpty())
        title += QStringLiteral(" \u00B7 ") + shown->request.project;
    return title;
}

double detailHeight(const std::optional<AgentAskCenter::Pending> &shown, int page, double budget)
{
    return AgentAskMetrics::layout(shown ? std::optional<AgentAskContent>(shown->content) : std::nullopt, page,
                                   budget)
        .total;
}

std::optional<QString> step(const Input &input, int by)
{
    const qsizetype n = input.pending.size();
    if (n == 0)
        return std::nullopt;
    const qsizetype position = askCardPosition(input);
    return input.pending[((position + by) % n + n) % n].id;
}

void togglePick(AnswerState &state, int question, const QString &label, bool multi)
{
    QStringList list = state.picks.value(question);
    if (multi) {
        if (list.contains(label))
            list.removeAll(label);
        else
            list.append(label);
    } else {
        list = QStringList{label};
    }
    state.picks.insert(question, list);
    state.typed.remove(question);
}

std::optional<QString> answerText(const AnswerState &state, int question)
{
    const QString typed = state.typed.value(question).trimmed();
    if (!typed.isEmpty())
        return typed;
    const QStringList picks = state.picks.value(question);
    if (!picks.isEmpty())
        return picks.join(QStringLiteral(", "));
    return std::nullopt;
}

std::optional<QString> pageCounter(const QList<AskQuestion> &questions, int page)
{
    if (questions.size() < 2 || page < 0 || page >= questions.size())
        return std::nullopt;
    QString text = QStringLiteral("Question %1 of %2").arg(page + 1).arg(questions.size());
    if (questions[page].multi)
        text += QStringLiteral(" \u00B7 Choose any");
    return text;
}

QString submitTitle(int questions, int page)
{
    if (questions != page + 1)
        return QStringLiteral("Next");
    return questions == 1 ? QStringLiteral("Send answer") : QStringLiteral("Send %1 answers").arg(questions);
}

std::optional<QMap<QString, QString>> answers(const QList<AskQuestion> &questions, const AnswerState &state)
{
    QMap<QString, QString> map;
    for (int k = 0; k < questions.size(); ++k) {
        if (const std::optional<QString> answer = answerText(state, k))
            map.insert(questions[k].question, *answer);
    }
    if (map.size() != questions.size())
        return std::nullopt;
    return map;
}

QString optionHint(int index)
{
    return index >= 0 && index < 9 ? PlatformWords::shortcut(QString::number(index + 1)) : QString();
}

QString optionSymbol(bool multi, bool picked)
{
    if (multi)
        return picked ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square");
    return picked ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle");
}

QString shortPath(const QString &path, const QString &cwd, const QString &home)
{
    if (!cwd.isEmpty() && path.startsWith(QLatin1Char('/')) && CommandRisk::inside(path, cwd)) {
        const QString standardPath = QDir::cleanPath(path);
        const QString standardFolder = QDir::cleanPath(cwd);
        if (standardFolder == QStringLiteral("/"))
            return standardPath.mid(1);
        return standardPath.mid(standardFolder.size() + 1);
    }
    return TextOverflow::abbreviate(path, home);
}

QString editHeader(const QString &path, const QString &cwd, const QString &home, qint64 added, qint64 removed)
{
    return shortPath(path, cwd, home) + QStringLiteral(" \u00B7 +") + QString::number(added) + QStringLiteral(" \u2212")
           + QString::number(removed);
}

DiffStyle diffStyle(DiffLine::Kind kind)
{
    switch (kind) {
    case DiffLine::Kind::add:
        return {QStringLiteral("+"), DS::Color::ok, DS::Color::okFill};
    case DiffLine::Kind::remove:
        return {QStringLiteral("\u2212"), DS::Color::errorLabel, DS::Color::errorFill};
    case DiffLine::Kind::context:
        return {QStringLiteral(" "), DS::Color::secondary, Qt::transparent};
    case DiffLine::Kind::more:
        break;
    }
    return {QStringLiteral("\u2026"), DS::Color::secondary, Qt::transparent};
}

} // namespace quendle::AgentAskCard
