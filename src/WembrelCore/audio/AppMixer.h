#pragma once

#include "WembrelCore/audio/AudioRecords.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The level of one application: percent of its own level (0...200) and muted.
struct MixerLevel {
    int percent = 100;
    bool muted = false;
    friend bool operator==(const MixerLevel &, const MixerLevel &) = default;
};

// The per-application mixer's state.
struct AppMixer {
    struct App {
        QString name;
        QList<quint32> processes;
        bool playing = false;
        friend bool operator==(const App &, const App &) = default;
    };
    struct Tap {
        int handle = 0;
        QList<quint32> processes;
        friend bool operator==(const Tap &, const Tap &) = default;
    };

    qint32 selfPID = 0;
    std::optional<QString> outputUID;
    QHash<QString, App> apps;
    QHash<QString, MixerLevel> levels;
    QSet<QString> failed;
    QHash<QString, Tap> taps;
    QHash<QString, QDateTime> retiring;
    QHash<QString, int> missing;
    QHash<QString, QDateTime> silentSince;
    QStringList order;
    friend bool operator==(const AppMixer &, const AppMixer &) = default;
};

// The mute-all engine: the ledger and what the last passes found.
struct MicMuter {
    // What was put back on a microphone at the last unmute, and when.
    struct Restored {
        MicMuteLedger::Saved saved;
        QDateTime at;
        friend bool operator==(const Restored &, const Restored &) = default;
    };
    static constexpr float silentVolume = 0.02f;
    static constexpr double restoreMemory = 5;

    MicMuteLedger ledger;
    QStringList unmutable;
    QStringList live;
    QSet<QString> present;
    QHash<QString, Restored> restored;
    friend bool operator==(const MicMuter &, const MicMuter &) = default;
};

} // namespace quendle
