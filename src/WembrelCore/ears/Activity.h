#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quendle {

// One request of a module to the ears: what to show, since and until when.
struct Activity {
    QString id;
    QString moduleID;
    QString kind; // dotted, e.g. "ai.stuck"
    std::optional<QDateTime> expiresAt; // absent: stays until removed
    std::optional<QDateTime> userAction; // the user's action this answers

    friend bool operator==(const Activity &, const Activity &) = default;
};

} // namespace quendle
