#include "WembrelCore/settings/MemoryUserDefaults.h"

namespace quendle {

namespace {
// A QVariant's equality ignores the type (true == "true"); stored values keep theirs.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.metaType() == b.metaType() && a == b;
}
} // namespace

MemoryUserDefaults::MemoryUserDefaults(const QList<QPair<QString, QVariant>> &entries)
{
    replaceAll(entries);
}

std::optional<QByteArray> MemoryUserDefaults::data(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd() || it->metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return it->toByteArray();
}

std::optional<bool> MemoryUserDefaults::boolean(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd() || it->metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return it->toBool();
}

QVariant MemoryUserDefaults::value(const QString &key) const
{
    return m_values.value(key);
}

void MemoryUserDefaults::setData(const QString &key, const QByteArray &bytes)
{
    setValue(key, QVariant(bytes));
}

void MemoryUserDefaults::setBoolean(const QString &key, bool value)
{
    setValue(key, QVariant(value));
}

void MemoryUserDefaults::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (sameValue(*it, value))
            return;
        *it = value;
    } else {
        m_values.insert(key, value);
        m_order.append(key);
    }
    didChange();
}

void MemoryUserDefaults::remove(const QString &key)
{
    if (!m_values.remove(key))
        return;
    m_order.removeOne(key);
    didChange();
}

QList<QPair<QString, QVariant>> MemoryUserDefaults::dictionary() const
{
    QList<QPair<QString, QVariant>> out;
    out.reserve(m_order.size());
    for (const QString &key : m_order)
        out.append({key, m_values.value(key)});
    return out;
}

std::optional<QList<QPair<QString, QVariant>>> MemoryUserDefaults::persistentDomain(const QString &applicationId) const
{
    const auto it = m_domains.constFind(applicationId);
    if (it == m_domains.constEnd())
        return std::nullopt;
    return *it;
}

void MemoryUserDefaults::setPersistentDomain(const QString &applicationId, const QList<QPair<QString, QVariant>> &entries)
{
    m_domains.insert(applicationId, entries);
}

void MemoryUserDefaults::replaceAll(const QList<QPair<QString, QVariant>> &entries)
{
    m_values.clear();
    m_order.clear();
    for (const auto &[key, value] : entries) {
        if (!value.isValid())
            continue;
        if (!m_values.contains(key))
            m_order.append(key);
        m_values.insert(key, value);
    }
}

} // namespace quendle
