#pragma once

#include "WembrelCore/keepawake/KeepAwakeRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "WembrelCore/foundation/PlatformWords.h"
#include <optional>

namespace quendle {

// The automatic rules editor without a display: its rule rows, the running
// applications its add menu offers, and what an add does to the rules.
namespace KeepAwakeRulesEditorPlan {

inline const QString headerTitle = QStringLiteral("Stay awake automatically");
inline const QString headerCaption = QStringLiteral("Any rule that matches keeps the ") + PlatformWords::computer + QStringLiteral(" awake");
inline const QString footer =
    QStringLiteral("The display can still sleep. Rules stop when the ") + PlatformWords::computer + QStringLiteral(" is hot or low on battery, like Closed lid.");
inline const QString addChip = QStringLiteral("Add app\u2026");
inline const QString chooseTitle = QStringLiteral("Choose from Applications\u2026");
inline const QString runningSection = QStringLiteral("Running");

enum class Field { agents, apps, power, display };

struct RuleRow {
    Field field = Field::agents;
    int focusRow = 0;
    QString symbol;
    QString title;
    QString subtitle; // empty: one line
    double height = 0;
    bool on = false;
    QString focusID() const { return QStringLiteral("keepAwake.rule.") + QString::number(focusRow); }
};

QList<RuleRow> rows(const KeepAwakeRules &rules);
KeepAwakeRules flipped(const KeepAwakeRules &rules, Field field);

struct AppChoice {
    QString id;
    QString name;
    friend bool operator==(const AppChoice &, const AppChoice &) = default;
};

// The running applications worth offering: valid ids other than our own, one
// entry per id, in name order (case ignored, digits by value; stable).
QList<AppChoice> runningChoices(const QList<AppChoice> &running, const QString &ownID);
// Those not stored yet, compared ignoring letter case.
QList<AppChoice> offers(const QList<AppChoice> &running, const QStringList &stored);

struct AddResult {
    KeepAwakeRules rules;
    int added = 0;
    // Why ids were refused; none when every id was taken or already listed.
    std::optional<QString> notice;
};
// Adds the ids in order, as the rules allow.
AddResult add(const KeepAwakeRules &rules, const QStringList &ids);

// The id of a desktop entry file: its name without ".desktop".
QString desktopEntryID(const QString &path);

} // namespace KeepAwakeRulesEditorPlan

} // namespace quendle
