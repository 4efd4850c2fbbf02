#include "WembrelCore/settings/SettingsSubpage.h"

#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsFold.h"
#include "WembrelCore/settings/SettingsIndex.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

QString moduleTitle(const QString &moduleId)
{
    if (const auto d = ModuleCatalog::descriptor(moduleId))
        return d->title;
    return moduleId;
}

// Below the fold by the two fold tables; module switches never are.
bool belowFold(const SettingEntry &e)
{
    if (SettingsIndex::isModuleSwitch(e))
        return false;
    return SettingsFold::rowKeys(e.page).contains(e.title) || SettingsFold::tableSections(e.page).contains(e.section);
}

void collect(const SettingEntry &e, QStringList &out)
{
    if (e.key)
        out.append(*e.key);
    out.append(e.alsoKeys);
}

} // namespace

QString SettingsSubpage::id() const
{
    switch (m_kind) {
    case Kind::transferReset:
        return u"transferReset"_s;
    case Kind::alerts:
        return u"alerts."_s + m_moduleId;
    case Kind::earRoutes:
        return u"earRoutes"_s;
    case Kind::petEvents:
        return u"petEvents"_s;
    case Kind::feedback:
        return u"feedback"_s;
    case Kind::uninstall:
        return u"uninstall"_s;
    case Kind::advanced:
        return u"advanced."_s + SettingsPages::rawValue(m_page);
    case Kind::alertTools:
        return u"alertTools"_s;
    }
    return {};
}

QString SettingsSubpage::title() const
{
    switch (m_kind) {
    case Kind::transferReset:
        return u"Transfer or Reset"_s;
    case Kind::alerts:
        return moduleTitle(m_moduleId);
    case Kind::earRoutes:
        return u"Open what the ears show"_s;
    case Kind::petEvents:
        return u"What the pet brings"_s;
    case Kind::feedback:
        return u"Send feedback"_s;
    case Kind::uninstall:
        return u"Uninstall Quendle"_s;
    case Kind::advanced:
        return u"Advanced"_s;
    case Kind::alertTools:
        return u"Alerts by tool"_s;
    }
    return {};
}

QString SettingsSubpage::sectionTitle() const
{
    switch (m_kind) {
    case Kind::alerts:
        return u"Alerts · "_s + title();
    case Kind::advanced:
        return id();
    default:
        return title();
    }
}

SettingsPage SettingsSubpage::parent() const
{
    switch (m_kind) {
    case Kind::transferReset:
    case Kind::uninstall:
        return SettingsPage::general;
    case Kind::alerts:
    case Kind::alertTools:
        return SettingsPage::notifications;
    case Kind::earRoutes:
        return SettingsPage::notchEars;
    case Kind::petEvents:
        return SettingsPage::pet;
    case Kind::feedback:
        return SettingsPage::about;
    case Kind::advanced:
        return m_page;
    }
    return SettingsPage::general;
}

QList<SettingsSubpage> SettingsSubpage::all()
{
    QList<SettingsSubpage> out{transferReset(), uninstall(), earRoutes(), petEvents(), feedback(), alertTools()};
    for (SettingsPage page : SettingsPages::allCases()) {
        if (SettingsFold::count(page) > 0)
            out.append(advanced(page));
    }
    for (const ModuleDescriptor &d : ModuleCatalog::all()) {
        if (!d.alertKinds.isEmpty())
            out.append(alerts(d.id));
    }
    return out;
}

std::optional<SettingsSubpage> SettingsSubpage::containing(const QString &section, SettingsPage page)
{
    for (const SettingsSubpage &s : all()) {
        if (s.parent() == page && s.sectionTitle() == section)
            return s;
    }
    if (SettingsFold::sections(page).contains(section))
        return advanced(page);
    return std::nullopt;
}

std::optional<SettingsSubpage> SettingsSubpage::containing(const SettingEntry &entry)
{
    if (auto found = containing(entry.section, entry.page))
        return found;
    if (SettingsFold::isAdvanced(entry))
        return advanced(entry.page);
    return std::nullopt;
}

size_t qHash(const SettingsSubpage &subpage, size_t seed)
{
    switch (subpage.kind()) {
    case SettingsSubpage::Kind::alerts:
        return qHashMulti(seed, int(subpage.kind()), subpage.moduleId());
    case SettingsSubpage::Kind::advanced:
        return qHashMulti(seed, int(subpage.kind()), int(subpage.page()));
    default:
        return qHashMulti(seed, int(subpage.kind()));
    }
}

namespace SettingsIndex {

QStringList restoreKeys(SettingsPage page, const std::optional<SettingsSubpage> &subpage)
{
    QSet<QString> subpageSections;
    for (const SettingsSubpage &s : SettingsSubpage::all()) {
        if (s.parent() == page)
            subpageSections.insert(s.sectionTitle());
    }

    QStringList out;
    if (!subpage) {
        for (const SettingEntry &e : visibleEntries(page)) {
            if (subpageSections.contains(e.section) || belowFold(e))
                continue;
            collect(e, out);
        }
        out.removeIf([](const QString &key) { return isModuleSwitchKey(key); });
        return out;
    }
    if (subpage->kind() == SettingsSubpage::Kind::advanced) {
        if (subpage->page() != page)
            return {};
        for (const SettingEntry &e : visibleEntries(page)) {
            if (!subpageSections.contains(e.section) && belowFold(e))
                collect(e, out);
        }
        return out;
    }
    if (subpage->parent() != page)
        return {};
    return keys(page, subpage->sectionTitle());
}

} // namespace SettingsIndex

} // namespace quendle
