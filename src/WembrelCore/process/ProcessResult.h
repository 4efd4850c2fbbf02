#pragma once

#include <QString>

#include <cstdint>

namespace quendle {

// What one run of a command-line tool came back with.
struct ProcessResult
{
    // Exit code; 128 + N after signal N; -1 never started (reason in stderr);
    // -2 ended by the time limit or the cancel flag.
    std::int32_t status = 0;
    QString stdout;
    QString stderr;
    bool timedOut = false;
    bool truncated = false;

    bool ok() const { return status == 0 && !timedOut; }

    friend bool operator==(const ProcessResult &, const ProcessResult &) = default;
};

} // namespace quendle
