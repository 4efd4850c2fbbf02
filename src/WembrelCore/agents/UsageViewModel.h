#pragma once

#include "WembrelCore/agents/TokenUsage.h"
#include "WembrelCore/agents/UsageHeatmap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

namespace CostText {
// Dollars in the fixed US form ("$1,234.50") whatever the user's locale.
QString usd(double amount);
} // namespace CostText

namespace HeatmapComparison {
// One sentence comparing the cell's tokens with the average active hour.
QString describe(const UsageHeatmap::Cell &cell, const QList<UsageHeatmap::Cell> &cells);
} // namespace HeatmapComparison

// The module's published usage figures as the usage view reads them.
struct AIUsageSnapshot {
    UsageSummary today;
    UsageSummary week;
    UsageSummary month;
    qint64 streak = 0;
    std::optional<UsageHeatmap> heatmap;
    friend bool operator==(const AIUsageSnapshot &, const AIUsageSnapshot &) = default;
};

// What the usage view shows (pure; tested without a display).
namespace AIUsageViewModel {

struct Row {
    QString label;
    QString value;
    friend bool operator==(const Row &, const Row &) = default;
};

struct Texts {
    QString title;
    QString subtitle;      // "last 4 weeks", empty without a heat map
    bool showsHeatmap = false;
    QString emptyText;     // in place of the grid
    bool showsRanges = true; // the range control; else the cell label
    QString cardLabel;
    QList<Row> rows;
    QString tooltip;
    friend bool operator==(const Texts &, const Texts &) = default;
};

struct CellRef {
    int day = 0;
    int hour = 0;
    friend bool operator==(const CellRef &, const CellRef &) = default;
};

inline const QString noUsageTitle = QStringLiteral("No AI usage yet");
inline const QString noUsageText = QStringLiteral("Usage appears after your first Claude Code or Codex session.");
inline const QString heatmapLabel = QStringLiteral("AI usage by weekday and hour, last 4 weeks");
inline const QString hoverTitle = QStringLiteral("Compared with your usual");

QString compactTokens(qint64 value);
// "—" for nothing spent.
QString costText(double cost);
QStringList rangeTitles();
// Row labels of the grid: Mon, Wed, Fri and Sun, the others empty.
QStringList weekdayLabels();
QString weekdayName(int day);
QString streakText(qint64 streak);
int nextRange(int range);

Texts evaluate(const AIUsageSnapshot &snapshot, int range, const std::optional<CellRef> &cell);
// The hover card's footnote for a cell (a zero cell when the map has none there).
QString comparison(const UsageHeatmap &heatmap, const CellRef &cell);

} // namespace AIUsageViewModel

} // namespace quendle
