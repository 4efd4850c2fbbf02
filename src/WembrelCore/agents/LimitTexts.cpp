#include "WembrelCore/agents/LimitTexts.h"

#include <cmath>
#include <limits>

namespace quendle {

QString AgeText::describe(const QDateTime &time, const QDateTime &now)
{
    const double age = double(time.msecsTo(now)) / 1000.0;
    if (!(age >= 60))
        return QStringLiteral("just now");
    if (age < 3600)
        return QString::number(qint64(age / 60)) + QStringLiteral(" m ago");
    if (age < 86400)
        return QString::number(qint64(age / 3600)) + QStringLiteral(" h ago");
    return QString::number(qint64(age / 86400)) + QStringLiteral(" d ago");
}

std::optional<QString> UsageComparison::vsAverage(double today, const QList<double> &previous)
{
    const QList<double> recent = previous.mid(std::max<qsizetype>(0, previous.size() - 7));
    if (recent.size() < 5)
        return std::nullopt;
    double sum = 0;
    for (double v : recent)
        sum += v;
    const double average = sum / double(recent.size());
    if (!(average > 0) || !std::isfinite(today))
        return std::nullopt;
    const double change = std::round((today / average - 1) * 100);
    // A change beyond what a whole number holds says nothing useful.
    if (!std::isfinite(change) || std::abs(change) >= 9.2e18)
        return std::nullopt;
    const qint64 whole = qint64(change);
    if (whole == 0)
        return QStringLiteral("same as 7-day avg");
    return (whole > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + QString::number(whole > 0 ? whole : -whole) +
           QStringLiteral(" % vs 7-day avg");
}

} // namespace quendle
