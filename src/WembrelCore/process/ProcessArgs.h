#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quendle {

// A process's argument vector and environment.
struct ProcessArgs {
    QStringList argv;
    QHash<QString, QString> environment;

    // The kernel's argument block: a 32-bit little-endian count, the executable
    // path, NUL fill, the arguments and then the environment. Never fails: a
    // block it cannot read gives empty results.
    static ProcessArgs parse(const QByteArray &block);
    // Linux: /proc/PID/cmdline and /proc/PID/environ, both NUL-separated.
    static ProcessArgs parseProc(const QByteArray &cmdline, const QByteArray &environ);

    friend bool operator==(const ProcessArgs &, const ProcessArgs &) = default;
};

} // namespace quendle
