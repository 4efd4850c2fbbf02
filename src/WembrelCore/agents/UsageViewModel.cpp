#include "WembrelCore/agents/UsageViewModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quendle {

QString CostText::usd(double amount)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QString digits = us.toString(std::abs(amount), 'f', 2);
    return (amount < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString HeatmapComparison::describe(const UsageHeatmap::Cell &cell, const QList<UsageHeatmap::Cell> &cells)
{
    if (cell.tokens < 1)
        return QStringLiteral("No AI use in this hour");
    double sum = 0;
    qint64 active = 0;
    qint64 higher = 0;
    for (const UsageHeatmap::Cell &c : cells) {
        if (c.tokens > 0) {
            sum += double(c.tokens);
            ++active;
        }
        if (c.tokens > cell.tokens)
            ++higher;
    }
    const double average = active > 0 ? sum / double(active) : 0;
    const double ratio = double(cell.tokens) / std::max(average, 1.0);
    QString text = QString::asprintf("%.1f", ratio) + QStringLiteral("\u00D7 your average hour \u00B7 ");
    if (higher > 0)
        text += QStringLiteral("#%1 of %2 busiest").arg(higher + 1).arg(std::max<qint64>(cells.size(), 168));
    else
        text += QStringLiteral("busiest hour");
    return text;
}

namespace AIUsageViewModel {

QString compactTokens(qint64 value)
{
    const double v = double(value);
    if (value >= 1'000'000'000)
        return QString::asprintf("%.1fB", v / 1e9);
    if (value >= 1'000'000)
        return QString::asprintf("%.1fM", v / 1e6);
    if (value >= 1'000)
        return QString::asprintf("%.1fK", v / 1e3);
    return QString::number(value);
}

QString costText(double cost)
{
    return cost > 0 ? CostText::usd(cost) : QStringLiteral("\u2014");
}

QStringList rangeTitles()
{
    return {QStringLiteral("Today"), QStringLiteral("7 days"), QStringLiteral("30 days")};
}

QStringList weekdayLabels()
{
    return {QStringLiteral("Mon"), {}, QStringLiteral("Wed"), {}, QStringLiteral("Fri"), {}, QStringLiteral("Sun")};
}

QString weekdayName(int day)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return day >= 0 && day < 7 ? QString::fromLatin1(names[day]) : QString();
}

QString streakText(qint64 streak)
{
    return QString::number(streak) + QStringLiteral(" day") + (streak == 1 ? QString() : QStringLiteral("s"));
}

int nextRange(int range)
{
    return ((range % 3) + 4) % 3;
}

Texts evaluate(const AIUsageSnapshot &snapshot, int range, const std::optional<CellRef> &cell)
{
    const UsageSummary &summary = range <= 0 ? snapshot.today : range == 1 ? snapshot.week : snapshot.month;
    std::optional<UsageHeatmap::Cell> hour;
    if (cell && snapshot.heatmap)
        hour = snapshot.heatmap->cell(cell->day, cell->hour);

    Texts t;
    t.showsHeatmap = snapshot.heatmap.has_value();
    if (cell)
        t.title = QString::asprintf("%s, %02d:00\u2013%02d:00", qPrintable(weekdayName(cell->day)), cell->hour,
                                    (cell->hour + 1) % 24);
    else if (snapshot.heatmap && snapshot.heatmap->busiest)
        t.title = QStringLiteral("Busiest: ") + *snapshot.heatmap->busiest;
    else
        t.title = noUsageTitle;
    if (t.showsHeatmap)
        t.subtitle = QStringLiteral("last 4 weeks");
    else
        t.emptyText = noUsageText;

    t.showsRanges = !cell;
    if (cell) {
        t.cardLabel = QStringLiteral("This hour \u00B7 4 weeks");
        const UsageHeatmap::Cell h = hour.value_or(UsageHeatmap::Cell{});
        t.rows = {{QStringLiteral("Sessions"), QString::number(h.sessions)},
                  {QStringLiteral("Tokens"), compactTokens(h.tokens)},
                  {QStringLiteral("Cost (API equivalent)"), costText(h.cost)}};
    } else {
        t.rows = {{QStringLiteral("Sessions"), QString::number(summary.sessions)},
                  {QStringLiteral("Tokens"), compactTokens(summary.tokens.total())},
                  {QStringLiteral("Cost (API equivalent)"), costText(summary.cost)},
                  {QStringLiteral("Streak"), streakText(snapshot.streak)}};
    }
    t.tooltip = summary.unpricedTokens <= 0
                    ? QStringLiteral("What these tokens would cost at API list prices")
                    : compactTokens(summary.unpricedTokens) +
                          QStringLiteral(" tokens have no price and aren\u2019t in the cost");
    return t;
}

QString comparison(const UsageHeatmap &heatmap, const CellRef &cell)
{
    UsageHeatmap::Cell c = heatmap.cell(cell.day, cell.hour).value_or(UsageHeatmap::Cell{});
    c.day = cell.day;
    c.hour = cell.hour;
    return HeatmapComparison::describe(c, heatmap.cells);
}

} // namespace AIUsageViewModel

} // namespace quendle
