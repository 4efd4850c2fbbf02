#pragma once

#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <QList>
#include <QString>
#include <QTimeZone>

namespace quendle {

// The away return card: a caption over one row per timeline entry, fitted to
// the height the panel allows.
namespace AwayReturnCardPlan {

inline const QString scrollKey = QStringLiteral("detail.awayReturn.rows");
inline const QString sentBadge = QStringLiteral("Sent to iPhone");
inline constexpr double rowHeight = 44;
inline constexpr double separatorInset = 56;
inline constexpr double pagePadding = 24;

struct Row {
    int id = 0;
    QString symbol;
    QString title;
    QString sub;
    QString time;
    bool sent = false;
    // A line above every entry but the timeline's first.
    bool separatorAbove = false;
    friend bool operator==(const Row &, const Row &) = default;
};

struct Plan {
    QString caption;
    QList<Row> rows;
    StepAwayMetrics::ReturnLayout layout;
    double pageHeight = 0;
    // Height of the scroll area when the rows scroll.
    double scrollHeight() const { return layout.visibleRows * rowHeight; }
};

// The height left under the notch: the panel's limit less the notch and 32, never below 0.
double budget(double adaptiveLimit, double notchHeight);
Plan make(const AwayTimeline &timeline, double budget, const QTimeZone &zone, bool uses24Hour);

} // namespace AwayReturnCardPlan

} // namespace quendle
