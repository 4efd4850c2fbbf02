#pragma once

#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"
#include "WembrelCore/keepawake/WorkloadRule.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>

namespace quendle {

// The keep-awake settings page without a display: its texts, value labels,
// the custom command list's add and remove, and the activity of the week.
namespace KeepAwakeSettingsPlan {

inline const QString manualTitle = QStringLiteral("Manual");
inline const QString displaySleepTitle = QStringLiteral("Allow the display to sleep");
inline const QString displaySleepHelp = QStringLiteral("Keeps only the system awake.");

inline const QString automaticTitle = QStringLiteral("Automatic");
inline const QString automaticFooter = QStringLiteral(
    "Used by \u201CSleep when done\u201D. Agents count even at 0% CPU (they wait on the network); builds count while "
    "they use CPU. Custom rules match the command line literally.");
inline const QString graceTitle = QStringLiteral("Grace period");
inline const QString graceHelp = QStringLiteral("How long after work stops before sleep is allowed.");
inline const QString rulesRowTitle = QStringLiteral("Automatic rules\u2026");
inline const QString rulesButton = QStringLiteral("Automatic Rules\u2026");
inline const QString commandsSearchTitle = QStringLiteral("Commands to keep awake for");
inline const QString addPlaceholder = QStringLiteral("Add a command, e.g. python train.py");
inline const QString addButton = QStringLiteral("Add");
inline const QString invalidCommand = QStringLiteral("Use 1\u2013100 printable characters.");

inline const QString lidTitle = QStringLiteral("Lid closed");
inline const QString lidFooter = QStringLiteral(
    "Running with the lid closed needs Quendle\u2019s small helper, allowed once with your password. It only switches "
    "\u201Csleep when the lid closes\u201D and turns sleep back on by itself if Quendle quits or crashes.");
inline const QString helperRowTitle = QStringLiteral("Lid helper\u2026");
inline const QString helperButton = QStringLiteral("Lid Helper\u2026");
inline const QString helperDetailID = QStringLiteral("keepAwake.helper");
inline const QString longestRunTitle = QStringLiteral("Longest run");

inline const QString safetyTitle = QStringLiteral("Safety");
inline const QString safetyFooter = QStringLiteral("Keep awake always stops if the ") + PlatformWords::computer + QStringLiteral(" gets critically hot.");
inline const QString floorTitle = QStringLiteral("Stop at battery");
inline const QString chargingTitle = QStringLiteral("Only while charging");

inline const QString stepAwayTitle = QStringLiteral("Step away");
inline const QString stepAwayFooter = QStringLiteral(
    "Step away can't stop someone holding the power button or taking the %1. Agents that need the screen (computer "
    "use, GUI automation, screen recording) pause while it's locked. Closing the lid without a charger and monitor "
    "needs the lid helper (Keep awake \u203A Safety).").arg(PlatformWords::computer);

inline const QString activityTitle = QStringLiteral("Activity (last 7 days)");
inline const QString nothingYet = QStringLiteral("Nothing yet.");

// Slider ranges and value label widths.
struct Slider {
    double lower;
    double upper;
    double step;
    double labelWidth;
};
inline constexpr Slider grace { 30, 900, 30, 66 };
inline constexpr Slider lidHours { 0.5, 8, 0.5, 66 };
inline constexpr Slider floor { 5, 50, 1, 44 };
inline constexpr double sliderWidth = 176;
inline constexpr int summaryRows = 6;
inline constexpr int logRows = 12;

// "3m 0s", "1m 30s".
QString graceLabel(qint64 seconds);
// The slider's value as whole seconds.
qint64 graceSeconds(double sliderValue);
// The floor, never below 5, and "%".
QString floorLabel(qint64 floor);
QString lidHoursLabel(double hours);
// "Built in: " and the agent rules' matches.
QString builtInLine();
QString helperStatusText(HelperState state);

// Leading and trailing spaces and tabs removed; newlines stay.
QString trimmedHorizontal(const QString &text);

struct AddResult {
    QList<WorkloadRule> rules; // what to store when `store`
    bool store = false;
    bool clearField = false;
    // The Automatic footer's message; none clears a shown one.
    std::optional<QString> error;
};
AddResult addCustomRule(const QList<WorkloadRule> &stored, const QString &typed);
// Without every rule equal to this one.
QList<WorkloadRule> removeCustomRule(const QList<WorkloadRule> &stored, const WorkloadRule &rule);

struct SummaryRow {
    QString label;
    double seconds = 0;
    QString duration;
    friend bool operator==(const SummaryRow &, const SummaryRow &) = default;
};
struct LogRow {
    QString date;
    QString event;
    QString reason;
    friend bool operator==(const LogRow &, const LogRow &) = default;
};
struct Activity {
    bool nothingYet = false;
    QList<SummaryRow> summary; // at most 6, most seconds first
    QList<LogRow> log; // the last 12 entries, newest first
};
Activity activity(const KeepAwakeLog &log, const QDateTime &now, const QTimeZone &zone, bool uses24Hour);

// What a button that opens a keep-awake page in the panel does.
enum class OpenDetail { beep, moduleOnly, moduleAndDetail };
OpenDetail openDetail(bool paused, bool moduleEnabled);

} // namespace KeepAwakeSettingsPlan

} // namespace quendle
