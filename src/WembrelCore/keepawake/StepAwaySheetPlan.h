#pragma once

#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>

namespace quendle {

// The Step away sheet without a display: which sections show, their texts,
// the trailing controls' states, the sheet's height and its keyboard stops.
namespace StepAwaySheetPlan {

inline const QString notNow = QStringLiteral("Not now");
inline const QString turnOn = QStringLiteral("Turn on");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString sendTest = QStringLiteral("Send test");
inline const QString sending = QStringLiteral("Sending\u2026");
inline const QString testSent = QStringLiteral("Test sent \u2014 check your iPhone.");
inline const QString testTitle = QStringLiteral("Test");
inline const QString testBody = QStringLiteral("Phone alerts work.");
inline const QString allowedLabel = QStringLiteral("Allowed");
inline const QString installTooltip =
    PlatformWords::capitalized(PlatformWords::system) + QStringLiteral(" asks for your administrator password one time");
inline constexpr double tileSize = 32;
inline constexpr double tileRadius = 8;
inline constexpr double separatorInset = 56;
inline constexpr double askButtonHeight = 24;

// What the sheet is drawn from.
struct Inputs {
    bool phoneAsked = false;
    bool phoneOn = false;
    bool silence = true;
    qint64 batteryFloor = 15;
    std::optional<QString> who;
    HelperState helper = HelperState::unknown;
    StepAway::PhoneStatus phoneStatus = StepAway::PhoneStatus::checking;
    std::optional<QString> shortcut; // the Step away hot key's display text
    bool sending = false;
    std::optional<QString> testResult;
};

enum class LidControl { check, button, none };

struct Plan {
    bool asks = false;
    double height = 0; // the panel's size for the page
    double pageHeight = 0; // the content's, 24 less
    QStringList caption;
    StepAway::LidRow lid;
    LidControl lidControl = LidControl::none;
    bool lidButtonEnabled = false;
    bool phoneRowShown = false;
    bool phoneOn = false;
    QString phoneLine; // the test result or the row's second line
    bool sendTestShown = false;
    QString sendTestTitle;
    bool sendTestEnabled = false;
    std::optional<QString> link;
    bool silenceOn = true;
    std::optional<QString> footer;
};

Plan make(const Inputs &in);

// The outcome of a test send: the failures, or the confirmation.
QString testOutcome(const std::optional<QString> &failure);

struct FocusStop {
    QString id;
    HomeCanvas::Slot slot;
    bool controlRadius = false; // the switches take DS.Radius.control
    double radius = 12;
    QString label;
    friend bool operator==(const FocusStop &, const FocusStop &) = default;
};
// The keyboard stops present in this plan, in table order.
QList<FocusStop> focusStops(const Plan &plan);

} // namespace StepAwaySheetPlan

} // namespace quendle
