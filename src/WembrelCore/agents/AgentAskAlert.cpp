#include "WembrelCore/agents/AgentAskAlert.h"

#include <QStringList>

#include <variant>

namespace quendle::AgentAskAlert {

QList<Button> buttons(AgentAskKind kind, const AgentAskContent &content)
{
    using Effect = Button::Effect;
    switch (kind) {
    case AgentAskKind::permission:
        if (content.risk)
            return {{QStringLiteral("Review"), QStringLiteral("hand.raised"), Effect::review, {}}};
        return {{QStringLiteral("Allow"), QStringLiteral("checkmark"), Effect::allow, {}},
                {QStringLiteral("Deny"), QStringLiteral("xmark"), Effect::deny, {}}};
    case AgentAskKind::question:
        if (const auto *questions = std::get_if<AgentAskContent::Questions>(&content.body)) {
            if (questions->list.size() == 1 && !questions->list.first().multi
                && questions->list.first().options.size() == 2) {
                QList<Button> out;
                for (const AskOption &option : questions->list.first().options)
                    out.append({option.label, QStringLiteral("circle"), Effect::answer, option.label});
                return out;
            }
        }
        return {{QStringLiteral("Choose an answer"), QStringLiteral("list.bullet"), Effect::review, {}}};
    case AgentAskKind::plan:
        return {{QStringLiteral("Review plan"), QStringLiteral("list.bullet.rectangle"), Effect::review, {}}};
    }
    return {};
}

QMap<QString, QString> optionAnswers(const QList<AskQuestion> &questions, const QString &label)
{
    if (questions.isEmpty())
        return {};
    return {{questions.first().question, label}};
}

QString earLabel(AgentAskKind kind)
{
    switch (kind) {
    case AgentAskKind::permission:
        return QStringLiteral("Approve?");
    case AgentAskKind::question:
        return QStringLiteral("Question");
    case AgentAskKind::plan:
        return QStringLiteral("Plan");
    }
    return {};
}

QString symbol(AgentAskKind kind)
{
    return kind == AgentAskKind::question ? QStringLiteral("questionmark.bubble.fill")
                                          : QStringLiteral("hand.raised.fill");
}

QString tint(const AgentAskRequest &request, const QString &aiAccent)
{
    return request.isCodex() ? aiAccent : claudeTint;
}

QString title(const AgentAskRequest &request, const AgentAskContent &content)
{
    return request.agentName() + QStringLiteral(": ") + content.title;
}

namespace {
QString agentAskAlertJoin(const QString &a, const QString &b)
{
    QStringList parts;
    for (const QString &part : {a, b}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}
} // namespace

QString body(const AgentAskRequest &request, const AgentAskContent &content)
{
    return agentAskAlertJoin(request.project, content.line);
}

QString key(const QString &pendingID)
{
    return QStringLiteral("ask.") + pendingID;
}

QString waitingText(AgentAskKind firstKind, qsizetype count)
{
    if (count >= 2)
        return QString::number(count) + QStringLiteral(" waiting");
    return earLabel(firstKind);
}

QString waitingDetail(const AgentAskRequest &request, const AgentAskContent &content)
{
    return agentAskAlertJoin(request.project, content.title);
}

std::optional<QString> session(const AgentAskRequest &request)
{
    if (request.session.isEmpty())
        return std::nullopt;
    return request.session.left(80);
}

} // namespace quendle::AgentAskAlert
