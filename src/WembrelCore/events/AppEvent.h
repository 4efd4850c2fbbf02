#pragma once

#include <QDateTime>
#include <QString>

namespace quendle {

// One module event as the per-kind policy sees it.
struct AppEvent {
    QString kind;
    QString moduleID;
    QString coalesceKey;
    bool isPlainCopy = false;
    bool isPrivate = false;
    bool ignoresCopyMode = false;
    // The policy's "now".
    QDateTime date;

    friend bool operator==(const AppEvent &, const AppEvent &) = default;
};

} // namespace quendle
