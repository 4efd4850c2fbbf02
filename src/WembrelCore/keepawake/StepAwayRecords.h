#pragma once

#include "WembrelCore/keepawake/LidChoice.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <variant>

namespace quendle {

// The Step away state machine's memory.
struct AwaySession {
    struct Locking { QDateTime start; friend bool operator==(const Locking &, const Locking &) = default; };
    struct Away { QDateTime since; friend bool operator==(const Away &, const Away &) = default; };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };
    using Phase = std::variant<Idle, Locking, Away>;

    Phase phase = Idle{};
    double cap = 0;
    bool sleepWhenWorkDone = false;
    bool released = false;

    friend bool operator==(const AwaySession &, const AwaySession &) = default;
};

// The machine's physical facts while the user is away.
struct PhysicalState {
    std::optional<int> batteryPercent;
    friend bool operator==(const PhysicalState &, const PhysicalState &) = default;
};

// Plain counts of an away period, for its headline.
struct AwaySummary {
    std::optional<QString> stopped;
    std::optional<double> droppedSeconds;
    friend bool operator==(const AwaySummary &, const AwaySummary &) = default;
};

// What happened to the coding agents while the user was away.
struct AwayTally {
    struct Item {
        QString session;
        QString agent;
        QString project;
        std::optional<QString> app;
        QDateTime at;
        friend bool operator==(const Item &, const Item &) = default;
    };

    QHash<QString, Item> needs;
    QStringList needsOrder;
    QList<Item> latest;
    QHash<QString, Item> finished;

    friend bool operator==(const AwayTally &, const AwayTally &) = default;
};

namespace StepAway {

// What the Step away texts put behind the name of a coding agent that waits for the user.
inline const QString waitingSuffix = QStringLiteral(" is waiting for your input.");

// The return card's texts.
struct Card {
    QString tintHex = QStringLiteral("#AC8E68");
    QString symbol;
    QString title;
    std::optional<QString> context;
    std::optional<QString> badge;
    std::optional<QString> secondary;
    std::optional<QString> secondarySymbol;
    friend bool operator==(const Card &, const Card &) = default;
};

// The lid row of the Step away page.
struct LidRow {
    QString text;
    std::optional<QString> button;
    friend bool operator==(const LidRow &, const LidRow &) = default;
};

// The phone row of the Step away page.
struct PhoneRow {
    QString text;
    std::optional<QUrl> link;
    friend bool operator==(const PhoneRow &, const PhoneRow &) = default;
};

} // namespace StepAway

// Step away's temporary override of what closing the lid does.
struct StepAwayLid {
    std::optional<LidChoice> override;
    friend bool operator==(const StepAwayLid &, const StepAwayLid &) = default;
};

// The rows of what happened during one away period.
struct AwayTimeline {
    struct Entry {
        QString id;
        QString title;
        QDateTime at;
        bool sent = false;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    std::optional<int> batteryStart;
    std::optional<int> batteryEnd;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endedAt;
    bool lidWasClosed = false;
    QList<Entry> entries;
    QHash<QString, QDateTime> last;

    friend bool operator==(const AwayTimeline &, const AwayTimeline &) = default;
};

namespace AwayForwarding {

// Per slot key, the last event let through to the phone.
struct RateGate {
    QHash<QString, QDateTime> last;
    friend bool operator==(const RateGate &, const RateGate &) = default;
};

} // namespace AwayForwarding

// Whether the user is really back at the machine after unlocking.
struct StepAwayPresence {
    bool present = false;
    std::optional<QDateTime> waitingSince;
    friend bool operator==(const StepAwayPresence &, const StepAwayPresence &) = default;
};

} // namespace quendle
