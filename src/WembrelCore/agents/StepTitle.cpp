#include "WembrelCore/agents/StepTitle.h"

#include <QSet>

namespace quendle::StepTitle {

namespace {

const QString kTitleDot = QStringLiteral(" \u00B7 ");

QString titleWith(const AgentStep &step, const char *with, const char *without)
{
    return step.subject ? QLatin1String(with) + *step.subject : QString::fromLatin1(without);
}

} // namespace

QString live(const AgentStep &step)
{
    using K = AgentStepKind;
    switch (step.kind) {
    case K::edit: return titleWith(step, "Editing ", "Editing a file");
    case K::write: return titleWith(step, "Writing ", "Writing a file");
    case K::read: return titleWith(step, "Reading ", "Reading files");
    case K::search: return QStringLiteral("Searching the code");
    case K::command: return titleWith(step, "Running ", "Running a command");
    case K::test: return QStringLiteral("Running tests");
    case K::build: return QStringLiteral("Building");
    case K::install: return QStringLiteral("Installing packages");
    case K::git: return titleWith(step, "Running ", "Running git");
    case K::web: return QStringLiteral("Reading the web");
    case K::agent: return QStringLiteral("Running a subagent");
    case K::plan: return QStringLiteral("Updating its plan");
    case K::tool: return titleWith(step, "Using ", "Using a tool");
    }
    return {};
}

QString done(const AgentStep &step)
{
    using K = AgentStepKind;
    const QString failedMark = step.failed == true ? kTitleDot + QStringLiteral("failed") : QString();
    const QString outcome = !step.failed ? QString() : kTitleDot + (*step.failed ? QStringLiteral("failed") : QStringLiteral("passed"));
    switch (step.kind) {
    case K::edit: return titleWith(step, "Edited ", "Edited a file");
    case K::write: return titleWith(step, "Wrote ", "Wrote a file");
    case K::read: return titleWith(step, "Read ", "Read files");
    case K::search: return QStringLiteral("Searched the code");
    case K::command: return titleWith(step, "Ran ", "Ran a command") + failedMark;
    case K::test: return QStringLiteral("Ran tests") + outcome;
    case K::build: return QStringLiteral("Built") + outcome;
    case K::install: return QStringLiteral("Installed packages");
    case K::git: return titleWith(step, "Ran ", "Ran git");
    case K::web: return QStringLiteral("Read the web");
    case K::agent: return QStringLiteral("Ran a subagent");
    case K::plan: return QStringLiteral("Updated its plan");
    case K::tool: return titleWith(step, "Used ", "Used a tool");
    }
    return {};
}

QString waitingFor(const std::optional<AgentStep> &step)
{
    using K = AgentStepKind;
    if (!step)
        return QStringLiteral("Waiting for your reply");
    auto withDot = [&](const QString &base) { return step->subject ? base + kTitleDot + *step->subject : base; };
    switch (step->kind) {
    case K::edit:
    case K::write: return withDot(QStringLiteral("Approve file edit"));
    case K::read:
    case K::search: return withDot(QStringLiteral("Approve file access"));
    case K::command:
    case K::git: return withDot(QStringLiteral("Approve command"));
    case K::test: return QStringLiteral("Approve test run");
    case K::build: return QStringLiteral("Approve build");
    case K::install: return QStringLiteral("Approve package install");
    case K::web: return QStringLiteral("Approve web access");
    case K::agent: return QStringLiteral("Approve subagent");
    case K::plan: return QStringLiteral("Waiting for your reply");
    case K::tool: return QStringLiteral("Approve ") + step->subject.value_or(QStringLiteral("tool"));
    }
    return {};
}

QList<Recent> recent(const QList<AgentStep> &steps, int limit)
{
    QList<Recent> out;
    QSet<QString> subjects;
    int unnamed = 0;
    std::optional<QDateTime> runAt;
    auto closeRun = [&] {
        if (!runAt)
            return;
        QString title;
        if (unnamed > 0 || subjects.size() != 1)
            title = QStringLiteral("Edited ") + QString::number(subjects.size() + unnamed) + QStringLiteral(" files");
        else
            title = QStringLiteral("Edited ") + *subjects.begin();
        out.append({*runAt, AgentStepKind::edit, title, false});
        subjects.clear();
        unnamed = 0;
        runAt.reset();
    };
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        const AgentStep &step = steps.at(i);
        if (step.kind == AgentStepKind::edit || step.kind == AgentStepKind::write) {
            if (!runAt)
                runAt = step.at;
            if (step.subject)
                subjects.insert(*step.subject);
            else
                ++unnamed;
            continue;
        }
        closeRun();
        out.append({step.at, step.kind, done(step), step.failed == true});
        if (out.size() >= limit)
            break;
    }
    closeRun();
    if (out.size() > limit)
        out.resize(qMax(0, limit));
    return out;
}

} // namespace quendle::StepTitle
