#include "WembrelCore/navigation/HeroID.h"

#include <QStringList>

namespace quendle::HeroID {

QString element(const QString &id, const QString &name) { return id + QLatin1Char('.') + name; }

bool isElement(const QString &candidate, const QString &id)
{
    const QString prefix = id + QLatin1Char('.');
    return candidate.startsWith(prefix) && !candidate.mid(prefix.size()).contains(QLatin1Char('.'));
}

QString name(const QString &id)
{
    const QStringList pieces = id.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.last();
}

} // namespace quendle::HeroID
