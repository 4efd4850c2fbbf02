#pragma once

#include "WembrelCore/settings/SettingEntry.h"
#include "WembrelCore/settings/SettingsPage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// A part of a settings page with rows of its own and its own restore-defaults
// action. `alerts` carries a module id, `advanced` the page it folds.
class SettingsSubpage {
public:
    enum class Kind { transferReset, alerts, earRoutes, petEvents, feedback, uninstall, advanced, alertTools };

    static SettingsSubpage transferReset() { return SettingsSubpage(Kind::transferReset); }
    static SettingsSubpage alerts(const QString &moduleId) { return SettingsSubpage(Kind::alerts, moduleId); }
    static SettingsSubpage earRoutes() { return SettingsSubpage(Kind::earRoutes); }
    static SettingsSubpage petEvents() { return SettingsSubpage(Kind::petEvents); }
    static SettingsSubpage feedback() { return SettingsSubpage(Kind::feedback); }
    static SettingsSubpage uninstall() { return SettingsSubpage(Kind::uninstall); }
    static SettingsSubpage advanced(SettingsPage page) { return SettingsSubpage(Kind::advanced, {}, page); }
    static SettingsSubpage alertTools() { return SettingsSubpage(Kind::alertTools); }

    Kind kind() const { return m_kind; }
    // The payloads; meaningful only for their own case.
    const QString &moduleId() const { return m_moduleId; }
    SettingsPage page() const { return m_page; }

    QString id() const;
    QString title() const;
    // The section of the parent page whose rows this subpage holds.
    QString sectionTitle() const;
    SettingsPage parent() const;

    static QList<SettingsSubpage> all();
    static std::optional<SettingsSubpage> containing(const QString &section, SettingsPage page);
    static std::optional<SettingsSubpage> containing(const SettingEntry &entry);

    friend bool operator==(const SettingsSubpage &a, const SettingsSubpage &b)
    {
        if (a.m_kind != b.m_kind)
            return false;
        if (a.m_kind == Kind::alerts)
            return a.m_moduleId == b.m_moduleId;
        if (a.m_kind == Kind::advanced)
            return a.m_page == b.m_page;
        return true;
    }

private:
    explicit SettingsSubpage(Kind kind, QString moduleId = {}, SettingsPage page = SettingsPage::general)
        : m_kind(kind), m_moduleId(std::move(moduleId)), m_page(page)
    {
    }

    Kind m_kind;
    QString m_moduleId;
    SettingsPage m_page;
};

size_t qHash(const SettingsSubpage &subpage, size_t seed = 0);

namespace SettingsIndex {

// The settings that the restore-defaults action of a page (no subpage) or of
// one of its subpages puts back. Never a module switch for the page itself.
QStringList restoreKeys(SettingsPage page, const std::optional<SettingsSubpage> &subpage = std::nullopt);

} // namespace SettingsIndex

} // namespace quendle
