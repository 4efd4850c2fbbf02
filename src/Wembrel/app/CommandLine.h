#pragma once

#include <QString>
#include <QStringList>

namespace quendle {

// How this run goes, decided from the arguments before anything else exists.
struct LaunchMode {
    enum class Kind { status, snapshots, app };
    Kind kind = Kind::app;
    QString folder; // for snapshots

    // "--status" anywhere wins; else the first "--snapshots" takes the next
    // argument as its folder; a trailing "--snapshots" starts the app.
    static LaunchMode parse(const QStringList &arguments);

    friend bool operator==(const LaunchMode &, const LaunchMode &) = default;
};

} // namespace quendle
