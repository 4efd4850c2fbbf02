#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/keepawake/AwayAfterUnlock.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/LidChoice.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include "WembrelCore/foundation/PlatformWords.h"
#include <functional>
#include <optional>
#include <utility>
#include <variant>

// The pure rules of Step away: no clock, no system; every time is an argument.
namespace quendle {

// How the screen will be locked.
struct LockMethod {
    enum class Kind { unavailable, privateAPI, shortcut };
    enum class Reason { noAccessibility, shortcutRemapped };

    Kind kind = Kind::unavailable;
    Reason reason = Reason::noAccessibility;

    static LockMethod unavailable(Reason reason) { return {Kind::unavailable, reason}; }
    static LockMethod privateAPI() { return {Kind::privateAPI, Reason::noAccessibility}; }
    static LockMethod shortcut() { return {Kind::shortcut, Reason::noAccessibility}; }
    bool isUnavailable() const { return kind == Kind::unavailable; }

    // Menu titles of the system's Lock Screen item, in the languages it ships.
    static const QSet<QString> &lockScreenTitles();
    // `keyEquivalents`: menu title to key-equivalent text ("^@q" is control-command-Q).
    static LockMethod resolve(bool apiPresent, bool accessibility, const QHash<QString, QString> &keyEquivalents);
    static LockMethod resolve(bool apiPresent, bool accessibility, const std::optional<QString> &lockShortcut);
    static QString unavailableReason(Reason reason);
    QString describe() const;

    friend bool operator==(const LockMethod &a, const LockMethod &b)
    {
        return a.kind == b.kind && (a.kind != Kind::unavailable || a.reason == b.reason);
    }
};

// Plain counts of an away period, for its headline.
struct AwaySummary {
    // Why keep-awake stopped early.
    enum class Stopped { batteryLow, thermal, durationCap };

    int duration = 0;
    int agentsFinished = 0;
    int needsYou = 0;
    int networkDrops = 0;
    std::optional<Stopped> stopped;
    std::optional<int> droppedSeconds;

    // "While you were away · 12 m".
    QString headline() const;
    // "2 agents finished · 1 needs you · network dropped 1× (< 1 m) · stopped: too hot".
    QString detail() const;

    friend bool operator==(const AwaySummary &, const AwaySummary &) = default;
};

struct GuardrailDecision;

// The Step away state machine: each event updates the phase and answers the
// effects the controller performs, in order.
struct AwaySession {
    struct Locking { QDateTime start; friend bool operator==(const Locking &, const Locking &) = default; };
    struct Away { QDateTime since; friend bool operator==(const Away &, const Away &) = default; };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };
    using Phase = std::variant<Idle, Locking, Away>;

    struct Record {
        enum class Kind { guardrail, durationCap, workDoneSleep, workDone };
        Kind kind = Kind::workDone;
        // Set for `guardrail` only.
        std::optional<AwaySummary::Stopped> stopped;

        static Record guardrail(AwaySummary::Stopped s) { return {Kind::guardrail, s}; }
        static Record of(Kind kind) { return {kind, std::nullopt}; }
        friend bool operator==(const Record &, const Record &) = default;
    };

    enum class Report { lockNotConfirmed };

    struct Effect {
        enum class Kind {
            showSummary, record, holdAwake, releaseAwake, showAwayState, hideAwayState, lock,
            startMonitoring, stopMonitoring, afterUnlock, report
        };
        Kind kind = Kind::holdAwake;
        // `showSummary`: whole seconds away.
        int seconds = 0;
        // `record`.
        std::optional<Record> record;

        static Effect of(Kind kind) { return {kind, 0, std::nullopt}; }
        static Effect showSummary(int seconds) { return {Kind::showSummary, seconds, std::nullopt}; }
        static Effect recordOf(Record r) { return {Kind::record, 0, r}; }
        static Effect report(Report) { return of(Kind::report); }
        // A stable text for logs.
        QString describe() const;
        friend bool operator==(const Effect &, const Effect &) = default;
    };
    using Effects = QList<Effect>;

    Phase phase = Idle{};
    double cap = 0;
    bool sleepWhenWorkDone = false;
    bool released = false;

    static AwaySession make(double cap, bool sleepWhenWorkDone) { return {Idle{}, cap, sleepWhenWorkDone, false}; }

    bool isIdle() const { return std::holds_alternative<Idle>(phase); }
    bool isAway() const { return std::holds_alternative<Away>(phase); }
    bool isLocking() const { return std::holds_alternative<Locking>(phase); }

    Effects start(const QDateTime &at);
    Effects lockConfirmed(const QDateTime &at);
    Effects lockFailed(const QDateTime &at);
    Effects confirmTimeout(const QDateTime &at);
    Effects unlocked(const QDateTime &at);
    Effects tick(const QDateTime &at);
    Effects guardrailStop(AwaySummary::Stopped stopped, const QDateTime &at);
    Effects workDone(const QDateTime &at);

    // Heat and battery stops only.
    static std::optional<AwaySummary::Stopped> stopReason(const GuardrailDecision &decision);

    friend bool operator==(const AwaySession &, const AwaySession &) = default;
};

// What the controller puts back of keep-awake after the user returns.
namespace AwayRestore {

struct State {
    bool autoEnabled = false;
    bool manualOn = false;
    bool closedLidOn = false;
    friend bool operator==(const State &, const State &) = default;
};

struct Step {
    enum class Kind { setAuto, stopClosedLid, stopManual, keepAwakeIndefinitely, stopEverything };
    Kind kind = Kind::stopEverything;
    // `setAuto` only.
    bool value = false;

    static Step setAuto(bool on) { return {Kind::setAuto, on}; }
    static Step of(Kind kind) { return {kind, false}; }
    QString describe() const;
    friend bool operator==(const Step &, const Step &) = default;
};

QList<Step> steps(const State &before, const State &now, AwayAfterUnlock afterUnlock);

} // namespace AwayRestore

// The machine's physical facts while the user is away.
struct PhysicalState {
    bool onAC = false;
    bool lidClosed = false;
    bool externalDisplay = false;
    bool closedLidMode = false;
    std::optional<int> batteryPercent;

    // One flag per online display, true for a built-in one.
    static bool hasExternalDisplay(const QList<bool> &builtIn);

    friend bool operator==(const PhysicalState &, const PhysicalState &) = default;
};

// Charger, lid and battery changes worth telling someone who left the machine running.
namespace PhysicalAlerts {

struct Alert {
    enum class Kind { batteryNearFloor, chargerUnplugged, lidClosedWillSleep };
    Kind kind = Kind::chargerUnplugged;
    // `batteryNearFloor` only.
    int percent = 0;
    QString describe() const;
    friend bool operator==(const Alert &, const Alert &) = default;
};

QList<Alert> check(const PhysicalState &previous, const PhysicalState &current, int batteryFloor);
// Title and body.
std::pair<QString, QString> text(const Alert &alert);

} // namespace PhysicalAlerts

namespace StepAway {

// Why keep-awake stopped while the user was away.
struct Stop {
    enum class Kind { batteryLow, durationCap, thermal };
    Kind kind = Kind::thermal;
    // `batteryLow`: the percent, when read.
    std::optional<int> percent;
    // `durationCap`.
    int hours = 0;

    static Stop batteryLow(std::optional<int> percent) { return {Kind::batteryLow, percent, 0}; }
    static Stop durationCap(int hours) { return {Kind::durationCap, std::nullopt, hours}; }
    static Stop thermal() { return {Kind::thermal, std::nullopt, 0}; }
    QString title() const;
    friend bool operator==(const Stop &, const Stop &) = default;
};

// What the user finds on return.
struct Outcome {
    struct Waiting {
        QString agent;
        std::optional<QString> project;
        std::optional<QString> app;
        friend bool operator==(const Waiting &, const Waiting &) = default;
    };
    struct Stopped { Stop stop; friend bool operator==(const Stopped &, const Stopped &) = default; };
    struct Finished {
        QString agent;
        std::optional<QString> project;
        QDateTime at;
        friend bool operator==(const Finished &, const Finished &) = default;
    };
    struct StillWorking { QString agent; friend bool operator==(const StillWorking &, const StillWorking &) = default; };
    struct Nothing { friend bool operator==(const Nothing &, const Nothing &) = default; };

    std::variant<Nothing, Waiting, Stopped, Finished, StillWorking> value = Nothing{};
    bool isWaiting() const { return std::holds_alternative<Waiting>(value); }
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

} // namespace StepAway

// Where a coding-agent report while away goes.
namespace AwayForwarding {

inline const QString physicalKind = QStringLiteral("keepAwake.awayPhysical");
// The kinds that may be forwarded, each behind its own switch.
const QStringList &defaultKinds();

struct Slot {
    QString key;
    double window = 0;
    friend bool operator==(const Slot &, const Slot &) = default;
};

// Per slot key, the last event let through to the phone.
struct RateGate {
    QHash<QString, QDateTime> last;
    bool allow(const QString &slot, double window, const QDateTime &now);
    friend bool operator==(const RateGate &, const RateGate &) = default;
};

using KindTest = std::function<bool(const QString &)>;
bool shouldForward(const QString &kind, bool away, const KindTest &enabled);
bool shouldForward(const QString &kind, bool away, bool phoneOptedIn, const KindTest &enabled);
Slot slot(const QString &kind, const QString &key);
// Reaching the time limit is not forwarded.
std::optional<QString> stopKind(const StepAway::Stop &stop);

} // namespace AwayForwarding

// What happened to the coding agents while the user was away.
struct AwayTally {
    struct Item {
        QString agent;
        QString project;
        std::optional<QString> app;
        friend bool operator==(const Item &, const Item &) = default;
    };
    struct Latest {
        bool needsYou = false;
        Item item;
        QDateTime at;
        friend bool operator==(const Latest &, const Latest &) = default;
    };

    QHash<QString, Item> finished;
    QHash<QString, Item> needs;
    QStringList needsOrder;
    QHash<QString, Latest> latest;

    // A sub-agent transcript counts as its parent session's.
    static QString rootSession(const QString &path);
    void noteFinished(const QString &session, const QString &agent, const QString &project, const QDateTime &at);
    void noteNeedsYou(const QString &session, const QString &agent, const QString &project,
                      const std::optional<QString> &app, const QDateTime &at);
    // `running` holds "session:" + id of the sessions still running.
    StepAway::Outcome outcome(const QSet<QString> &running, const std::optional<QString> &working,
                              const std::optional<StepAway::Stop> &stopped) const;
    int finishedCount(const QSet<QString> &running) const;
    int needsYouCount() const { return int(needsOrder.size()); }
    std::optional<Item> firstNeedsYou() const;

    friend bool operator==(const AwayTally &, const AwayTally &) = default;
};

// Running applications that stop working while the screen is locked.
namespace ScreenNeedingWork {
const QStringList &defaults();
// The same applications as Linux names their processes.
const QStringList &linuxNames();
QStringList match(const QStringList &names, const QStringList &extra);
} // namespace ScreenNeedingWork

namespace StepAway {

inline const QString sheetDetailID = QStringLiteral("keepAwake.stepAway");
inline const QString returnDetailID = QStringLiteral("keepAwake.awayReturn");
inline const QString tintHex = QStringLiteral("#AC8E68");
inline const QString symbol = QStringLiteral("figure.walk");
inline const QString focusButton = QStringLiteral("Step away\u2026");
inline const QString primaryTitle = QStringLiteral("Lock and step away");
inline const QString phoneTitle = QStringLiteral("Alert my iPhone");
inline const QString silenceTitle = QStringLiteral("Silence this ") + PlatformWords::computer;
inline const QString silenceSub = QStringLiteral("No sounds while you\u2019re away.");
inline const QString askTitle = QStringLiteral("Alert your iPhone when Claude needs you?");
inline const QString askSub =
    QStringLiteral("Asked once. ") + PlatformWords::capitalized(PlatformWords::system) + QStringLiteral(" asks for Reminders access.");
inline const QString waitingSuffix = QStringLiteral(" is waiting for your input.");
inline constexpr double returnCardSeconds = 120;

// The content of one Step away card.
struct Card {
    QString eyebrow;
    std::optional<QString> context;
    QString headline;
    std::optional<QString> badge;
    QString primary;
    QString primarySymbol;
    std::optional<QString> secondary;
    std::optional<QString> secondarySymbol;
    QString tintHex = QStringLiteral("#AC8E68");
    friend bool operator==(const Card &, const Card &) = default;
};

// What pressing Step away opens.
enum class Entry { sheet, nothingRunning };

// The closed-lid row of the sheet.
struct LidRow {
    QString title;
    QString sub;
    bool allowed = false;
    std::optional<QString> button;
    friend bool operator==(const LidRow &, const LidRow &) = default;
};

enum class PhoneStatus { ready, noPermission, noICloud, testBuild, checking };

// The second line and action of the phone-alert row.
struct PhoneRow {
    QString sub;
    std::optional<QString> link;
    bool sendTest = false;
    friend bool operator==(const PhoneRow &, const PhoneRow &) = default;
};

// The automatic rules keep the machine awake for work, not just winding down.
bool workHolds(const KeepAwakeRuleState &rule);
Entry entry(bool workHolds);
Card nothingRunningCard(const std::optional<QString> &shortcut);
// "1 min", "59 min", "1 h", "1 h 1 min".
QString duration(int seconds);
Card returnCard(const Outcome &outcome, int seconds, bool uses24Hour, const QTimeZone &timeZone);
// None: the card stays until the user acts.
std::optional<double> returnCardDuration(const Outcome &outcome);
QStringList caption(const std::optional<QString> &who, int batteryFloor);
LidRow lidRow(HelperState helper);
PhoneRow phoneRow(bool on, PhoneStatus status, const std::optional<QString> &agent);
bool asksAboutPhone(bool asked, bool phoneOn);
std::optional<QString> footer(const std::optional<QString> &shortcut);

} // namespace StepAway

// The rows of what happened during one away period.
struct AwayTimeline {
    static constexpr double repeatWindow = 300;
    static constexpr int maxEntries = 40;

    enum class Glyph { lock, needsYou, finished, failed, battery, thermal, physical, slept, timer, network };

    struct Entry {
        int id = 0;
        Glyph glyph = Glyph::lock;
        QString title;
        QString sub;
        QDateTime time;
        bool sent = false;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    QList<Entry> entries;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endedAt;
    std::optional<int> batteryStart;
    std::optional<int> batteryEnd;
    bool lidWasClosed = false;
    QHash<QString, QDateTime> last;

    static QString symbol(Glyph glyph);

    bool isEmpty() const { return !startedAt.has_value(); }
    void start(const QDateTime &at, std::optional<int> battery);
    // The new row's id; none when the kind is not listed, a repeat, or there is no room.
    std::optional<int> record(const QString &kind, const QString &title, const QString &body, const QDateTime &at);
    void markSent(int id);
    void lidClosed();
    void slept(const QDateTime &at, std::optional<int> battery);
    void stopped(const StepAway::Stop &stop, const QDateTime &at);
    void end(const QDateTime &at, std::optional<int> battery, int networkDrops, int droppedSeconds);
    int seconds() const;
    QString caption() const;

    friend bool operator==(const AwayTimeline &, const AwayTimeline &) = default;

private:
    bool open() const { return startedAt && !endedAt; }
    std::optional<int> append(Glyph glyph, const QString &title, const QString &sub, const QDateTime &at);
};

template <>
struct EnumNames<AwayTimeline::Glyph> {
    static constexpr std::array<std::pair<AwayTimeline::Glyph, std::string_view>, 10> items{{
        {AwayTimeline::Glyph::lock, "lock"},
        {AwayTimeline::Glyph::needsYou, "needsYou"},
        {AwayTimeline::Glyph::finished, "finished"},
        {AwayTimeline::Glyph::failed, "failed"},
        {AwayTimeline::Glyph::battery, "battery"},
        {AwayTimeline::Glyph::thermal, "thermal"},
        {AwayTimeline::Glyph::physical, "physical"},
        {AwayTimeline::Glyph::slept, "slept"},
        {AwayTimeline::Glyph::timer, "timer"},
        {AwayTimeline::Glyph::network, "network"},
    }};
};

// Whether the user is really back at the machine after unlocking.
struct StepAwayPresence {
    // An input this long before the wait began still counts.
    static constexpr double wakeSlack = 2;

    bool present = true;
    std::optional<QDateTime> waitingSince;

    static StepAwayPresence make(bool unlockedByUser, const QDateTime &at)
    {
        return {unlockedByUser, unlockedByUser ? std::nullopt : std::optional<QDateTime>(at)};
    }
    void displaySlept();
    void displayWoke(const QDateTime &at);
    bool watchesInput() const { return !present && waitingSince.has_value(); }
    // True when this input confirms the user's return.
    bool input(const QDateTime &lastInput);

    friend bool operator==(const StepAwayPresence &, const StepAwayPresence &) = default;
};

// Step away's temporary override of what closing the lid does.
struct StepAwayLid {
    std::optional<LidChoice> override;

    bool active() const { return override.has_value(); }
    void begin() { override = LidChoice::sleepWhenDone; }
    void end() { override.reset(); }
    LidChoice effective(LidChoice userChoice) const { return override.value_or(userChoice); }

    friend bool operator==(const StepAwayLid &, const StepAwayLid &) = default;
};

namespace LockConfirmation {
inline constexpr double timeout = 2;
// `sessionLocked`: none when the session's lock state could not be read.
constexpr bool failed(bool notified, std::optional<bool> sessionLocked)
{
    return !notified && sessionLocked != std::optional<bool>(true);
}
} // namespace LockConfirmation

// Layout numbers of the Step away sheet and the away return card.
namespace StepAwayMetrics {
inline constexpr double pad = 12;
inline constexpr double gap = 12;
inline constexpr double captionLine = 16;
inline constexpr double captionGap = 2;
inline constexpr double row = 44;
inline constexpr double ask = 48;
inline constexpr double footer = 28;

struct ReturnLayout {
    int visibleRows = 1;
    double height = 0;
    bool scrolls = false;
    friend bool operator==(const ReturnLayout &, const ReturnLayout &) = default;
};

constexpr double sheet(bool asks) { return asks ? 260 : 244; }
ReturnLayout returnDetail(int rows, double budget);
} // namespace StepAwayMetrics

// A Unicode scalar below 32 or DEL; other control categories do not count.
bool containsControlCharacter(const QString &text);

} // namespace quendle
