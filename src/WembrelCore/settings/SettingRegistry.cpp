#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

namespace {
const QLatin1StringView kRegistryPrefix("wembrel.");
} // namespace

const SettingRegistry &SettingRegistry::shared()
{
    // Filled on first use rather than by static initialisers, which a static
    // library's linker may drop.
    static const SettingRegistry registry = [] {
        SettingRegistry r;
        registerAllSettingKeys(r);
        return r;
    }();
    return registry;
}

void SettingRegistry::addDeclaration(SettingDeclaration declaration)
{
    if (m_byName.contains(declaration.name)) {
        m_duplicates.append(declaration.name);
        return;
    }
    m_byName.insert(declaration.name, m_declarations.size());
    m_declarations.append(std::move(declaration));
}

void SettingRegistry::addName(const QString &name, SettingValidator validator)
{
    addDeclaration({name, std::nullopt, std::move(validator)});
}

void SettingRegistry::addFamily(SettingFamily family)
{
    const QString head = family.head;
    m_families[head].append(std::move(family));
}

void SettingRegistry::addRows(const QList<SettingEntry> &rows)
{
    m_rows.append(rows);
}

const SettingDeclaration *SettingRegistry::declaration(const QString &name) const
{
    const auto hit = m_byName.constFind(name);
    return hit == m_byName.constEnd() ? nullptr : &m_declarations.at(*hit);
}

std::optional<bool> SettingRegistry::validate(const QString &storageKey, const QByteArray &data) const
{
    if (!storageKey.startsWith(kRegistryPrefix))
        return std::nullopt;
    const SettingDeclaration *known = declaration(storageKey.sliced(kRegistryPrefix.size()));
    if (known && known->validator)
        return known->validator(data);

    const QStringList pieces = storageKey.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 4 || pieces.first() != u"wembrel")
        return std::nullopt;
    const QStringList name = pieces.mid(1);
    const auto families = m_families.constFind(name.first());
    if (families == m_families.constEnd())
        return std::nullopt;
    for (const SettingFamily &family : *families) {
        if (const auto verdict = family.validate(name, data))
            return verdict;
    }
    return std::nullopt;
}

QHash<QString, SettingValidator> SettingRegistry::importable() const
{
    QHash<QString, SettingValidator> out;
    for (const SettingDeclaration &d : m_declarations) {
        if (d.validator)
            out.insert(kRegistryPrefix + d.name, d.validator);
    }
    return out;
}

} // namespace quendle
