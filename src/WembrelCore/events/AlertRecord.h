#pragma once

#include "WembrelCore/foundation/DistantPast.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <variant>

namespace quendle {

// One remembered alert of the history and the inbox.
struct AlertRecord {
    struct Join { QUrl url; friend bool operator==(const Join &, const Join &) = default; };
    struct Open { QString target; friend bool operator==(const Open &, const Open &) = default; };
    struct CompleteReminder {
        QString id;
        friend bool operator==(const CompleteReminder &, const CompleteReminder &) = default;
    };
    struct SnoozeReminder {
        QString id;
        friend bool operator==(const SnoozeReminder &, const SnoozeReminder &) = default;
    };
    struct ContainerLogs {
        QString container;
        friend bool operator==(const ContainerLogs &, const ContainerLogs &) = default;
    };
    struct RestartTimer {
        int minutes = 0;
        friend bool operator==(const RestartTimer &, const RestartTimer &) = default;
    };
    struct Reveal { QStringList paths; friend bool operator==(const Reveal &, const Reveal &) = default; };
    struct CleanUpApp { QString bundleID; friend bool operator==(const CleanUpApp &, const CleanUpApp &) = default; };
    struct OpenURL { QUrl url; friend bool operator==(const OpenURL &, const OpenURL &) = default; };
    // What the inbox can do for an alert.
    using Action = std::variant<Join, Open, CompleteReminder, SnoozeReminder, ContainerLogs, RestartTimer, Reveal,
                                CleanUpApp, OpenURL>;

    QUuid id = QUuid::createUuid();
    QString kind;
    QString moduleID;
    QString title;
    QString text;
    QDateTime date;
    std::optional<Action> action;

    friend bool operator==(const AlertRecord &, const AlertRecord &) = default;
};

// The remembered alerts, newest first, and when the user last looked at them.
struct AlertHistory {
    QList<AlertRecord> records;
    QDateTime lastSeen = distantPast();

    friend bool operator==(const AlertHistory &, const AlertHistory &) = default;
};

} // namespace quendle
