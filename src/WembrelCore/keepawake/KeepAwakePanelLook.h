#pragma once

#include "WembrelCore/keepawake/AwakeRadar.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeMetrics.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/LidChoice.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace quendle {

// The colour roles of the keep-awake views; the views map them to tokens.
enum class KeepAwakeTint { primary, secondary, tertiary, ok, warn, caution, error, sleep, info, idleDot, control,
                           fillTertiary, track };

// What the keep-awake panel and its parts show, without a display.
namespace KeepAwakePanelLook {

// Height left to the panel under the notch: limit − (notch + 32 + 40), never negative.
double budget(double adaptiveLimit, double notchHeight);
KeepAwakeTint toneTint(KeepAwakeTone tone);
// The layout's mode for a status, its recap row count and its holder count.
KeepAwakeMetrics::Mode mode(KeepAwakeTone tone, int recapRows, int holders);

struct Chip {
    QString symbol;
    QString text;
    KeepAwakeTint tint = KeepAwakeTint::primary;
    friend bool operator==(const Chip &, const Chip &) = default;
};
Chip powerChip(std::optional<int> battery, bool charging, bool hasBattery, qint64 batteryFloor);
std::optional<Chip> temperatureChip(std::optional<double> celsius);
Chip lidChip(bool closed);
// "Safety on: stops at 15% battery or if it gets critically hot".
QString safetyText(qint64 batteryFloor);
// "Awake Radar", or "+3 · Awake Radar" with hidden holders.
QString radarLinkText(int hiddenHolders);
QString helperCardText(HelperState helper);

struct LidOption {
    LidChoice choice;
    QString symbol;
    QString title;
    QString subtitle;
    QString focusID;
    QString focusLabel;
};
QList<LidOption> lidOptions();

struct Preset {
    QString title;
    int seconds = 0;
};
QList<Preset> presets();

KeepAwakeTint recapTint(KeepAwakeRecap::Kind kind);
QString recapSymbol(KeepAwakeRecap::Kind kind);
KeepAwakeTint holderTint(KeepAwakeHolder::Tone tone);

// The four-step strip.
struct FlowStep {
    QString symbol;
    QString label;
    // Active: drawn in the flow's tint; done: primary on control; else tertiary.
    bool active = false;
    bool done = false;
};
QList<FlowStep> flowSteps(int active, const QSet<int> &done);
// Connector after step i takes the tint when i is below the active step.
bool connectorTinted(int index, int active);
QString flowSpokenLabel(int active);

// The hero card's trailing control.
struct HeroAction {
    enum class Kind { none, elapsed, button };
    Kind kind = Kind::none;
    QString title;     // the button's title, or the elapsed text
    bool primary = false;
    QString focusID;
    QString focusLabel;
};
HeroAction heroAction(const KeepAwakeStatus &status, const QDateTime &now);

// The Step away button shows while a rule holds and the screen can be locked.
bool stepAwayOffered(bool ruleHoldsAwake, bool isAway, bool methodAvailable);

} // namespace KeepAwakePanelLook

} // namespace quendle
