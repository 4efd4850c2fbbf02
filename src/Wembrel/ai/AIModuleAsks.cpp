#include "Wembrel/ai/AIModule.h"

#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/events/EventOutlets.h"
#include "Wembrel/stepaway/StepAwayService.h"
#include "WembrelCore/agents/AgentAskAlert.h"
#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

constexpr int aiAsksAlertPriority = 70;
constexpr int aiAsksEarPriority = 68;

// The waiting ear never outranks a newer activity of its rank.
QDateTime aiAsksEarEpoch()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

// MARK: - Card buttons

QList<CardAction> AIModule::askActions(const AgentAskCenter::Pending &pending, AgentAskCenter &center)
{
    using Effect = AgentAskAlert::Button::Effect;
    QList<CardAction> actions;
    QPointer<AgentAskCenter> centre(&center);
    const QString id = pending.id;
    QList<AskQuestion> questions;
    if (const auto *body = std::get_if<AgentAskContent::Questions>(&pending.content.body))
        questions = body->list;
    for (const AgentAskAlert::Button &button : AgentAskAlert::buttons(pending.request.kind, pending.content)) {
        std::function<void()> run;
        switch (button.effect) {
        case Effect::allow:
        case Effect::deny: {
            const auto action = button.effect == Effect::allow ? AgentAskReply::Action::allow
                                                               : AgentAskReply::Action::deny;
            run = [centre, id, action] {
                if (centre)
                    centre->answer(id, AgentAskReply(action));
            };
            break;
        }
        case Effect::answer: {
            const QString label = button.answer;
            run = [centre, id, questions, label] {
                if (centre)
                    answerAskOption(*centre, id, questions, label);
            };
            break;
        }
        case Effect::review:
            run = [centre, id] {
                if (centre)
                    centre->review(id);
            };
            break;
        }
        actions.append(CardAction{button.title, button.symbol, std::move(run)});
    }
    return actions;
}

void AIModule::answerAskOption(AgentAskCenter &center, const QString &id, const QList<AskQuestion> &questions,
                               const QString &label)
{
    center.answer(id, AgentAskReply(AgentAskReply::Action::answer, std::nullopt,
                                    AgentAskAlert::optionAnswers(questions, label)));
}

// MARK: - Wiring

void AIModule::wireAgentAsk()
{
    AgentAskCenter &center = askCenter();
    const QSet<AgentKind> agents = enabledAgents();
    const bool wanted = m_ctx && m_ctx->settings().value(Keys::aiAnswerFromNotch)
                        && (agents.contains(AgentKind::claudeCode) || agents.contains(AgentKind::codex));
    if (!wanted) {
        center.stop();
        return;
    }
    QPointer<AIModule> weak(this);
    center.onAdd = [weak](const AgentAskCenter::Pending &pending) {
        if (weak)
            weak->askAdded(pending);
    };
    center.onResolve = [weak](const AgentAskCenter::Pending &pending, const AgentAskCenter::Outcome &outcome) {
        if (weak)
            weak->askResolved(pending, outcome);
    };
    // The socket of this home: the app's user, or a test's own folder.
    center.start(AgentAskSocket::path(m_options.home));
}

// MARK: - Requests

void AIModule::askAdded(const AgentAskCenter::Pending &pending)
{
    if (!m_ctx)
        return;
    const AgentAskRequest &request = pending.request;
    const QString agent = request.agentName();
    const QString &project = request.project;
    const std::optional<QString> session = AgentAskAlert::session(request);
    recordHook(hookSessionID(session, agent, project), agent, project, request.app, request.tty,
               AgentTimeline::State::needsYou);
    // A needs-you alert the hook raised for this project is taken back: this one asks the same.
    m_ctx->withdraw(u"ai.stuck."_s + project);
    if (auto *away = service<StepAwayService>())
        away->noteNeedsYou(u"hook:"_s + session.value_or(project), agent, project);

    EventRequest event;
    event.kind = AgentAskAlert::eventKind;
    event.moduleID = m_descriptor.id;
    event.left = EarContent::symbolText(AgentAskAlert::symbol(request.kind), agent);
    event.right = EarContent::text(AgentAskAlert::earLabel(request.kind));
    event.priority = aiAsksAlertPriority;
    event.tint = AgentAskAlert::tint(request, m_descriptor.accentHex);
    event.title = AgentAskAlert::title(request, pending.content);
    event.body = AgentAskAlert::body(request, pending.content);
    event.agent = agent;
    event.project = project;
    event.key = AgentAskAlert::key(pending.id);
    if (!pending.content.line.isEmpty())
        event.detail = pending.content.line;
    EventButtons buttons;
    buttons.actions = askActions(pending, askCenter());
    buttons.extras.mono = request.tool == u"Bash"_s;
    buttons.extras.cardID = AgentAskAlert::eventIDPrefix + pending.id;
    // Every request alerts: the hook's rate limit does not apply.
    if (m_options.deliver)
        m_options.deliver(event);
    else
        m_ctx->deliverEvent(event, buttons);
    refreshAskEar();
}

void AIModule::askResolved(const AgentAskCenter::Pending &pending, const AgentAskCenter::Outcome &outcome)
{
    if (m_ctx)
        m_ctx->withdraw(AgentAskAlert::eventIDPrefix + pending.id);
    refreshAskEar();
    if (outcome.answered) {
        // Answered from the notch: the agent goes on working.
        const AgentAskRequest &request = pending.request;
        const QString agent = request.agentName();
        recordHook(hookSessionID(AgentAskAlert::session(request), agent, request.project), agent, request.project,
                   request.app, request.tty, AgentTimeline::State::working);
    }
    NotchAccess *notch = notchAccess();
    if (notch && notch->detail() == u"ai.ask"_s && askCenter().pending().isEmpty())
        notch->closeDetail();
}

void AIModule::refreshAskEar()
{
    if (!m_ctx)
        return;
    SettingsStore &settings = m_ctx->settings();
    const QList<AgentAskCenter::Pending> &waiting = askCenter().pending();
    PetOutlet *pet = service<PetOutlet>();
    const bool shown = !waiting.isEmpty() && !(pet && pet->carries(AgentAskAlert::eventIDPrefix))
        && settings.value(Keys::moduleShowsEars(m_descriptor.id)) && settings.alertEnabled(AgentAskAlert::eventKind);
    if (!shown) {
        if (NotchAccess *notch = m_ctx->notch()) {
            notch->removeActivity(AgentAskAlert::waitingEarID);
            notch->refreshLineup();
        }
        return;
    }
    const AgentAskCenter::Pending &first = waiting.first();
    Activity activity;
    activity.id = AgentAskAlert::waitingEarID;
    activity.moduleID = m_descriptor.id;
    activity.kind = AgentAskAlert::eventKind;
    activity.priority = aiAsksEarPriority;
    activity.left = EarContent::symbolText(AgentAskAlert::symbol(first.request.kind), first.request.agentName());
    activity.right = EarContent::text(AgentAskAlert::waitingText(first.request.kind, waiting.size()));
    activity.tintHex = AgentAskAlert::tint(first.request, m_descriptor.accentHex);
    activity.createdAt = aiAsksEarEpoch();
    activity.detail = AgentAskAlert::waitingDetail(first.request, first.content);
    m_ctx->post(activity);
}

} // namespace quendle
