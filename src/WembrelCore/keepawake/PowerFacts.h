#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quendle {

// Flags of the power-management root domain that callers ask for.
namespace RootDomainKey {
// The lid is closed.
inline const QString clamshellState = QStringLiteral("AppleClamshellState");
// Closing the lid puts the machine to sleep.
inline const QString clamshellCausesSleep = QStringLiteral("AppleClamshellCausesSleep");
} // namespace RootDomainKey

// The machine's power sources and root-domain properties. Every call takes a
// fresh snapshot and may come from any thread.
class PowerFacts {
public:
    virtual ~PowerFacts() = default;
    // One description per battery or UPS ("Type", "Current Capacity", ...);
    // none when the power sources cannot be read at all.
    virtual std::optional<QList<QVariantMap>> sources() const = 0;
    // The named root-domain property; invalid when missing.
    virtual QVariant rootDomainProperty(const QString &key) const = 0;
};

} // namespace quendle
