#pragma once

#include "WembrelCore/process/ProcessResult.h"

#include <QString>
#include <QStringList>

namespace quendle {

// Runs a command-line tool to completion; the seam adapters that drive a tool
// (pactl, ...) go through, so tests can answer in its place. Blocking:
// background threads or short calls only.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // `timeout` in seconds; every failure comes back as a result, never thrown.
    virtual ProcessResult run(const QString &executable, const QStringList &arguments, double timeout) = 0;
};

} // namespace quendle
