#include "WembrelCore/hovercards/HoverSummary.h"

namespace quendle::HoverSummary {

Listing list(const QStringList &items, int limit)
{
    const int shown = std::max(0, limit);
    if (shown >= items.size())
        return {items, std::nullopt};
    return {items.mid(0, shown), QStringLiteral("+%1 more").arg(QString::number(items.size() - shown))};
}

QString count(int count, const QString &noun)
{
    if (count == 0)
        return QStringLiteral("No ") + noun + QLatin1Char('s');
    if (count == 1)
        return QStringLiteral("1 ") + noun;
    return QString::number(count) + QLatin1Char(' ') + noun + QLatin1Char('s');
}

} // namespace quendle::HoverSummary
