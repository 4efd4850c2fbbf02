#pragma once

#include "WembrelCore/settings/UserDefaults.h"

#include <QHash>
#include <QStringList>

namespace quendle {

// User defaults held in memory, in insertion order: for tests and for the
// developer modes that must not touch the user's real settings.
class MemoryUserDefaults : public UserDefaults {
public:
    MemoryUserDefaults() = default;
    explicit MemoryUserDefaults(const QList<QPair<QString, QVariant>> &entries);

    std::optional<QByteArray> data(const QString &key) const override;
    std::optional<bool> boolean(const QString &key) const override;
    QVariant value(const QString &key) const override;

    void setData(const QString &key, const QByteArray &bytes) override;
    void setBoolean(const QString &key, bool value) override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    QList<QPair<QString, QVariant>> dictionary() const override;
    std::optional<QList<QPair<QString, QVariant>>> persistentDomain(const QString &applicationId) const override;

    // Makes another application's domain visible to `persistentDomain`.
    void setPersistentDomain(const QString &applicationId, const QList<QPair<QString, QVariant>> &entries);
    int count() const { return int(m_order.size()); }

protected:
    // Called after every call that changed the stored entries.
    virtual void didChange() {}
    // Replaces every entry without calling didChange (loading from a file).
    void replaceAll(const QList<QPair<QString, QVariant>> &entries);

private:
    QHash<QString, QVariant> m_values;
    QStringList m_order;
    QHash<QString, QList<QPair<QString, QVariant>>> m_domains;
};

} // namespace quendle
