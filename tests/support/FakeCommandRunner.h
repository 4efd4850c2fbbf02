#pragma once

#include "WembrelCore/process/CommandRunner.h"

#include <QHash>
#include <QList>

namespace quendle {

// Records each command line and answers from a table keyed by the arguments
// joined with spaces; anything else fails as a tool that could not start.
class FakeCommandRunner : public CommandRunner {
public:
    struct Call {
        QString executable;
        QStringList arguments;
    };
    QList<Call> calls;
    QHash<QString, ProcessResult> answers;

    ProcessResult run(const QString &executable, const QStringList &arguments, double) override
    {
        calls.append({executable, arguments});
        const auto found = answers.constFind(arguments.join(u' '));
        if (found != answers.constEnd())
            return *found;
        return ProcessResult{-1, {}, QStringLiteral("not scripted"), false, false};
    }
    QStringList lines() const
    {
        QStringList out;
        for (const Call &call : calls)
            out.append(call.arguments.join(u' '));
        return out;
    }
};

} // namespace quendle
