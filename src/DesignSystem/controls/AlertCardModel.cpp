#include "DesignSystem/controls/AlertCardModel.h"

namespace quendle {

AlertCardModel::AlertCardModel(QString id, AlertCardPlan content, std::optional<Action> primary,
                               QList<Action> secondary, qint64 count, double duration, qint64 priority,
                               std::optional<QString> detail)
    : id(std::move(id)), content(std::move(content)), detail(std::move(detail)), primary(std::move(primary)),
      duration(duration), priority(priority)
{
    setSecondary(std::move(secondary));
    setCount(count);
}

void AlertCardModel::setSecondary(QList<Action> actions)
{
    if (actions.size() > 2)
        actions.resize(2);
    m_secondary = std::move(actions);
}

void AlertCardModel::setCount(qint64 count)
{
    m_count = count < 2 ? 1 : count;
}

std::optional<QString> AlertCardModel::countLabel() const
{
    if (m_count < 2)
        return std::nullopt;
    return QStringLiteral("\u00D7%1").arg(m_count);
}

QStringList AlertCardModel::buttonTitles() const
{
    QStringList titles;
    for (const Action &a : m_secondary)
        titles << a.title;
    if (primary)
        titles << primary->title;
    return titles;
}

bool operator==(const AlertCardModel &a, const AlertCardModel &b)
{
    return a.id == b.id && a.content == b.content && a.detail == b.detail && a.detailSwatchHex == b.detailSwatchHex && a.detailMono == b.detailMono
        && a.detailChip == b.detailChip && a.primary == b.primary && a.m_secondary == b.m_secondary
        && a.m_count == b.m_count && a.duration == b.duration && a.sticky == b.sticky && a.priority == b.priority;
}

} // namespace quendle
