#include "WembrelCore/keepawake/AgentTurnGate.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

std::optional<QString> AgentTurnGate::agent(const QString &forLabel)
{
    if (forLabel == u"claude"_s)
        return u"Claude Code"_s;
    if (forLabel == u"codex"_s)
        return u"Codex"_s;
    return std::nullopt;
}

QString AgentTurnGate::normalizedName(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-' || c == u' ')
            kept.append(c);
    }
    const QString collapsed = kept.simplified();
    if (collapsed == u"session"_s)
        return {};
    return collapsed.left(80);
}

bool AgentTurnGate::turnActive(const AgentTimeline &timeline, const QString &agent, const QString &folder,
                               const std::optional<QDateTime> &processStart)
{
    const QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    const QString folderName = normalizedName(parts.isEmpty() ? QString() : parts.constLast());
    for (const AgentTimeline::Session &s : timeline.sessions) {
        const bool candidate =
            s.agent == agent && ((s.path && *s.path == folder) || (!folderName.isEmpty() && folderName == s.project));
        if (!candidate)
            continue;
        if (!s.steps.isEmpty() && s.steps.constLast().state == AgentTimeline::State::finished)
            continue;
        if (!processStart)
            return true;
        if (!s.steps.isEmpty() && s.steps.constLast().at >= processStart->addSecs(-5))
            return true;
    }
    return false;
}

QList<Workload> AgentTurnGate::filter(const QList<Workload> &workloads,
                                      const std::function<std::optional<bool>(const Workload &)> &gate)
{
    QList<Workload> kept;
    for (const Workload &w : workloads) {
        if (gate(w) != false)
            kept.append(w);
    }
    return kept;
}

void AgentCPUActivity::note(const QList<Workload> &workloads, const QDateTime &now)
{
    QSet<qint32> agents;
    for (const Workload &w : workloads) {
        if (w.kind != WorkloadKind::agent)
            continue;
        agents.insert(w.pid);
        if (w.cpu >= busyCPU || !lastBusy.contains(w.pid))
            lastBusy.insert(w.pid, now);
    }
    lastBusy.removeIf([&](const auto &entry) { return !agents.contains(entry.key()); });
}

bool AgentCPUActivity::recent(const Workload &workload, const QDateTime &now) const
{
    const auto it = lastBusy.constFind(workload.pid);
    if (it == lastBusy.constEnd())
        return true;
    return double(it->msecsTo(now)) / 1000.0 <= window;
}

AutoDecision AutoModeController::update(const QList<Workload> &active, const QDateTime &now)
{
    if (!active.isEmpty()) {
        if (holding && !graceUntil)
            return {};
        holding = true;
        graceUntil.reset();
        return {AutoDecision::Hold{active.constFirst().label}};
    }
    if (!holding)
        return {};
    if (!graceUntil) {
        graceUntil = now.addMSecs(qint64(grace * 1000));
        return {AutoDecision::ReleaseAfterGrace{*graceUntil}};
    }
    if (now >= *graceUntil) {
        holding = false;
        graceUntil.reset();
        return {AutoDecision::Release{true}};
    }
    return {};
}

} // namespace quendle
