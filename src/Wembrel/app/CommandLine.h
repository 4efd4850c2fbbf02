#pragma once

#include <QString>
#include <QStringList>

namespace quendle {

// How this run goes, decided from the arguments before anything else exists.
struct LaunchMode {
    enum class Kind { help, status, snapshots, app };
    Kind kind = Kind::app;
    QString folder; // for snapshots

    // "--help" or "-h" anywhere wins, then "--status"; else the first
    // "--snapshots" takes the next argument as its folder; a trailing
    // "--snapshots" starts the app.
    static LaunchMode parse(const QStringList &arguments);

    // What "--help" prints.
    static QString usage();

    friend bool operator==(const LaunchMode &, const LaunchMode &) = default;
};

} // namespace quendle
