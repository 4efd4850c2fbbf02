#pragma once

#include "WembrelCore/keepawake/AwakeRadar.h"
#include "WembrelCore/keepawake/KeepAwakePanelLook.h"

#include <optional>

namespace quendle {

// What the Awake Radar page shows, without a display.
namespace AwakeRadarLook {

// Height left to the page under the notch: limit − (notch + 32), never negative.
double budget(double adaptiveLimit, double notchHeight);
// "Other apps", or "Other apps · +2 more".
QString othersEyebrow(int hiddenOthers);
QString rowSymbol(const AwakeRadar::Row &row);
KeepAwakeTint rowTint(const AwakeRadar::Row &row);
bool offersTurnOn(const AwakeRadar::Row &row, bool helperReady);
QString quitFocusID(qint32 pid);

// The two-press Quit: the first press on a row arms it (disarming any other),
// the second on the armed row disarms and asks to quit.
struct QuitPress {
    std::optional<qint32> armed;
    bool quit = false;
    friend bool operator==(const QuitPress &, const QuitPress &) = default;
};
QuitPress press(const std::optional<qint32> &armed, qint32 pid);

inline constexpr int firstHolderFocusRow = 1;
inline constexpr int firstRadarFocusRow = 20;

} // namespace AwakeRadarLook

// What the closed-lid helper page shows, without a display.
namespace ClosedLidHelperPageLook {

struct Facts {
    HelperState helper = HelperState::unknown;
    std::optional<QString> lastMessage;
    bool leaseHeld = false;
    bool staleSleepDisabled = false;
    bool staleIsOurs = false;
};

struct Look {
    bool approval = false; // the approval card; else the status card
    double height = 0;
    QString allowTitle;
    bool allowEnabled = true;
    QString caption;    // under the allow button
    QString statusLine; // second line of the status card
    bool restoreShown = false;
    friend bool operator==(const Look &, const Look &) = default;
};
Look look(const Facts &facts);

// The commands that remove the helper without the app, as the README gives them.
QString manualRemovalCommand();
QString removeHelp();

} // namespace ClosedLidHelperPageLook

} // namespace quendle
