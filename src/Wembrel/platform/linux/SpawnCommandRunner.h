#pragma once

#include "WembrelCore/process/CommandRunner.h"

namespace quendle {

// Runs tools through ProcessRunner: own process group, time limit, output
// caps, always reaped.
class SpawnCommandRunner : public CommandRunner {
public:
    ProcessResult run(const QString &executable, const QStringList &arguments, double timeout) override;
};

} // namespace quendle
