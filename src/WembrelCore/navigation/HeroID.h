#pragma once

#include <QString>

namespace quendle {

// Ids of shared (hero) elements: the owner id, a full stop and the element name.
namespace HeroID {

QString element(const QString &id, const QString &name);
// True when the candidate is the id, a full stop and a name without further full stops.
bool isElement(const QString &candidate, const QString &id);
// The last non-empty piece between full stops.
QString name(const QString &id);

} // namespace HeroID
} // namespace quendle
