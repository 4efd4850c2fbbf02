#pragma once

#include "WembrelCore/keepawake/GuardrailPolicy.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// What the closed-lid safety card shows: the limits of every closed-lid hold,
// read from the settings, and what a key press on a row writes next.
namespace ClosedLidSafetyCardPlan {

inline const QString eyebrow = QStringLiteral("Safety \u2014 always on");
inline const QString rulesLink = QStringLiteral("Rules \u203a");
inline const QString rulesLinkID = QStringLiteral("keepAwake.rulesLink");
inline const QString rulesLinkLabel = QStringLiteral("Automatic rules");

inline const QList<qint64> floorOptions{10, 15, 20, 25, 30};
inline const QList<double> hourOptions{1, 2, 4, 8};

enum class RowKind { battery, heat, charging, sleepWins, longestRun };
enum class PillTint { ok, secondary };

struct Row {
    RowKind kind = RowKind::battery;
    QString symbol;
    QString title;
    QString subtitle;
    // A pill or a switch, never both.
    std::optional<QString> pill;
    PillTint pillTint = PillTint::ok;
    std::optional<bool> switchOn;
    // Keyboard stop: "keepAwake.safety." + the row; none for the heat row.
    std::optional<int> focusRow;
    QString focusID() const;
    friend bool operator==(const Row &, const Row &) = default;
};

struct Plan {
    double rowHeight = 0;
    QList<Row> rows;
};

Plan make(const GuardrailPolicy &policy, double lidHours, bool sleepWins, bool helperReady);

// Keyboard steps: cycle the options, anything outside them starts again.
qint64 nextFloor(qint64 shownFloor);
double nextHours(double hours);

} // namespace ClosedLidSafetyCardPlan

} // namespace quendle
