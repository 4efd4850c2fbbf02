#pragma once

#include "WembrelCore/keepawake/AwayAfterUnlock.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>
#include <utility>

namespace quendle {

// The Step away section of the keep-awake settings without a display: the
// lock status, value labels, choices, forwarded kinds and the extra apps list.
namespace StepAwaySettingsPlan {

inline const QString statusTitle = QStringLiteral("Status");
inline const QString capTitle = QStringLiteral("Away for at most");
inline const QString sleepWhenDoneTitle = QStringLiteral("Sleep when work is done");
inline const QString silenceTitle = QStringLiteral("Silence this ") + PlatformWords::computer + QStringLiteral(" while away");
inline const QString afterUnlockTitle = QStringLiteral("After you unlock");
inline const QString physicalTitle = QStringLiteral("Charger and lid alerts");
inline const QString physicalHelp
    = QStringLiteral("Alert me if the charger is unplugged or the lid closes while I'm away.");
inline const QString forwardTitle = QStringLiteral("Forward to my phone while away");
inline const QString extraTitle = QStringLiteral("Also warn about these apps");
inline const QString extraPlaceholder = QStringLiteral("App or process name");
inline const QString addButton = QStringLiteral("Add");

inline constexpr double capLower = 1;
inline constexpr double capUpper = 12;
inline constexpr double capStep = 1;
inline constexpr double capLabelWidth = 44;
inline constexpr qsizetype maxApps = 30;
inline constexpr qsizetype maxAppChars = 80;

QString lockStatusText(const LockMethod &method);
// The ok colour when the screen can be locked, the warning colour otherwise.
bool lockStatusOK(const LockMethod &method);
// "4 h".
QString capLabel(double hours);

struct Choice {
    AwayAfterUnlock value;
    QString title;
    friend bool operator==(const Choice &, const Choice &) = default;
};
const QList<Choice> &afterUnlockChoices();

// Each forwarded kind with its toggle label, in the forwarding order.
const QList<std::pair<QString, QString>> &forwardKinds();

struct AddResult {
    QStringList names; // what to store when `store`
    bool store = false;
    bool clearField = false;
};
// Empty or overlong names are ignored and keep the field; a repeat or a 31st is dropped.
AddResult addAwayApp(const QStringList &stored, const QString &typed);
QStringList removeAwayApp(const QStringList &stored, const QString &name);

} // namespace StepAwaySettingsPlan

} // namespace quendle
