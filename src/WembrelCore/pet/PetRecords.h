#pragma once

#include "WembrelCore/pet/PetAct.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace quendle {

// Follows the beat of the music from loudness peaks.
struct BeatTracker {
    std::optional<double> mean;
    double dev = 0.05;
    double prev = 0;
    std::optional<double> lastBeat;
    std::optional<double> interval;
    friend bool operator==(const BeatTracker &, const BeatTracker &) = default;
};

// Whether the pet is moving out of the user's way.
struct PetStayClear {
    bool active = false;
    friend bool operator==(const PetStayClear &, const PetStayClear &) = default;
};

// The pointer position the pet last followed.
struct PetFollow {
    std::optional<QPointF> last;
    friend bool operator==(const PetFollow &, const PetFollow &) = default;
};

// Since when the pet has been waiting.
struct PetWaitClock {
    std::optional<QDateTime> since;
    friend bool operator==(const PetWaitClock &, const PetWaitClock &) = default;
};

// The waiting loop's props.
struct PetWaitLoop {
    // One key pose of the loop: scale, lift and tilt.
    struct Key {
        double sx = 1;
        double sy = 1;
        double lift = 0;
        double angle = 0;
        friend bool operator==(const Key &, const Key &) = default;
    };

    bool bubble = false;
    bool pebble = false;
    friend bool operator==(const PetWaitLoop &, const PetWaitLoop &) = default;
};

// The pet's lasting memory, by day key.
struct PetMemory {
    std::optional<QDateTime> fedAt;
    std::optional<QString> petsDay;
    int petsToday = 0;
    std::optional<QString> hiDay;
    std::optional<QString> wrapUpDay;
    std::optional<QString> hiddenDay;
    std::optional<QString> snacksDay;
    std::optional<int> snacks;
    friend bool operator==(const PetMemory &, const PetMemory &) = default;
};

// The pet's short-lived state of mind.
struct PetBrain {
    std::optional<QDateTime> activeSince;
    std::optional<QDateTime> nextPatrol;
    std::optional<QDateTime> stretchSnoozed;
    bool pauseDone = false;
    int patsInARow = 0;
    std::optional<QString> restNight;
    friend bool operator==(const PetBrain &, const PetBrain &) = default;
};

// What decides whether the pet may be shown.
struct PetGateInputs {
    bool enabled = true;
    bool hiddenToday = false;
    bool fullScreen = false;
    bool locked = false;
    double idle = 0;
    std::optional<int> batteryPercent;
    bool onAC = true;
    int batteryFloor = 20;
    bool quiet = false;
    bool inMeeting = false;
    bool reduceMotion = false;
    friend bool operator==(const PetGateInputs &, const PetGateInputs &) = default;
};

// One row of the pet's morning brief.
struct PetBriefRow {
    QString id;
    QString text;
    std::optional<QString> action;
    std::optional<QString> confirm;
    std::optional<QString> note;
    std::optional<QString> armedNote;
    std::optional<QString> lead;
    friend bool operator==(const PetBriefRow &, const PetBriefRow &) = default;
};

// Dancing along to the music, a few times per track.
struct PetMusicDance {
    std::optional<QString> track;
    int count = 0;
    double last = -std::numeric_limits<double>::infinity();
    friend bool operator==(const PetMusicDance &, const PetMusicDance &) = default;
};

// One message the pet delivers.
struct PetMessage {
    QString id;
    QString kind;
    PetAct act = PetAct::notice;
    std::optional<QString> sign;
    QString symbol;
    QString title;
    std::optional<QString> subtitle;
    QStringList buttons;
    bool timeSensitive = false;
    bool quiet = false;
    bool gestureOnly = false;
    double duration = 0;
    QStringList menu;
    std::optional<QString> why;
    std::optional<QString> tintHex;
    std::optional<QString> brand;
    std::optional<QString> source;
    friend bool operator==(const PetMessage &, const PetMessage &) = default;
};

// The message up now and those waiting.
struct PetQueue {
    std::optional<PetMessage> current;
    QList<PetMessage> waiting;
    friend bool operator==(const PetQueue &, const PetQueue &) = default;
};

// The pet's hunger and boredom.
struct PetNeedsState {
    double snackHunger = 0;
    double playBoredom = 0;
    std::optional<QDateTime> lastTick;
    std::optional<QDateTime> lastGrumble;
    std::optional<QDateTime> snackLowSince;
    friend bool operator==(const PetNeedsState &, const PetNeedsState &) = default;
};

// One step of a notch moment.
struct NotchStep {
    double frameStep = 0;
    double seconds = 0;
    int taps = 0;
    std::optional<QString> effect;
    bool hidesIntoNotch = false;
    friend bool operator==(const NotchStep &, const NotchStep &) = default;
};

// The habit learner: when the user tends to do things, and how suggestions were received.
struct PetRhythm {
    struct Stats {
        qint64 shown = 0;
        qint64 accepted = 0;
        qint64 notNow = 0;
        bool never = false;
        std::optional<qint64> notNowDay;
        friend bool operator==(const Stats &, const Stats &) = default;
    };

    struct Context {
        bool enabled = true;
        std::optional<double> meetingSoon;
        bool quiet = false;
        bool muteAll = false;
        bool typing = false;
        bool lowBattery = false;
        bool callSoon = false;
        friend bool operator==(const Context &, const Context &) = default;
    };

    QHash<QString, QList<qint64>> stamps;
    QHash<QString, QString> labels;
    QHash<QString, Stats> stats;
    QList<qint64> acceptedDays;
    std::optional<QDateTime> lastShown;
    friend bool operator==(const PetRhythm &, const PetRhythm &) = default;
};

// Notes the pet keeps for the user.
struct PetNotebook {
    QStringList notes;
    friend bool operator==(const PetNotebook &, const PetNotebook &) = default;
};

// The smart pet's memory of briefs, recaps, nudges and goals.
struct PetSmartMemory {
    std::optional<QDateTime> lastNudge;
    QHash<QString, QString> declined;
    std::optional<QString> briefDay;
    std::optional<QString> recapDay;
    std::optional<QString> recapDue;
    std::optional<QString> activeDay;
    int activeMinutes = 0;
    std::optional<QDateTime> lastSeen;
    QStringList waterDays;
    QStringList focusDays;
    QHash<QString, int> ciFails;
    std::optional<PetRhythm> rhythm;
    std::optional<QString> speechDay;
    std::optional<int> spoken;
    std::optional<QStringList> confirmedTools;
    std::optional<QHash<QString, QString>> moments;
    friend bool operator==(const PetSmartMemory &, const PetSmartMemory &) = default;
};

// Which moments were shown and which are snoozed.
struct MomentLedger {
    QHash<QString, QDateTime> shown;
    QHash<QString, QDateTime> snoozedUntil;
    friend bool operator==(const MomentLedger &, const MomentLedger &) = default;
};

} // namespace quendle
