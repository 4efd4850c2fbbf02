#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace quendle {

// The platform's per-user key-value preference store. Values keep their type:
// a byte string (QByteArray) is not a Boolean, and the settings store only sees
// byte strings. Implementations: a persistent file under the user's config
// folder, and one in memory for tests and developer modes.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The byte string stored under key; none when absent or of another type.
    virtual std::optional<QByteArray> data(const QString &key) const = 0;
    // The Boolean stored under key; none when absent or of another type.
    virtual std::optional<bool> boolean(const QString &key) const = 0;
    // Any stored value (QByteArray, bool, double, qint64, QString, QStringList, QVariantMap ...).
    virtual QVariant value(const QString &key) const = 0;

    virtual void setData(const QString &key, const QByteArray &bytes) = 0;
    virtual void setBoolean(const QString &key, bool value) = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;

    // Every visible entry, in the store's iteration order.
    virtual QList<QPair<QString, QVariant>> dictionary() const = 0;

    // The whole preference domain of another application identifier, or none.
    virtual std::optional<QList<QPair<QString, QVariant>>> persistentDomain(const QString &applicationId) const = 0;

    // Writes pending changes now, for entries that must survive a crash; true when stored.
    virtual bool flush() { return true; }
};

} // namespace quendle
