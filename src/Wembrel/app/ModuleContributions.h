#pragma once

#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/settings/SettingsPage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quendle {

class ModuleContext;
class ModuleRegistry;
class NotchModel;
class NotchModule;
class ServiceDirectory;
class SettingsStore;

// What the app lends a module's views for the whole run: the notch, the
// settings, the module context (the platform and the services of other
// features) and the app's own actions. Views get it from their module, never
// from a static host.
struct ViewContext {
    NotchModel *model = nullptr;
    SettingsStore *settings = nullptr;
    ModuleContext *context = nullptr;
    ModuleRegistry *registry = nullptr;
    // The notch windows are paused from the tray.
    std::function<bool()> paused;
    // Opens the settings window, on a page and a section when given.
    std::function<void(std::optional<SettingsPage>, std::optional<QString>)> showSettings;

    // The services other features offer; none without a context.
    ServiceDirectory *services() const;
};

// What a contributed detail page is built from.
struct DetailPageInputs {
    QString id;
    NotchModel *model = nullptr;
    ModuleRegistry *registry = nullptr;
    SettingsStore *settings = nullptr;
};

// A height the panel asks of a page or section, given the room available;
// none: the default height.
using AdaptiveHeight = std::function<std::optional<double>(double available)>;

// A detail page opened by its route id.
struct DetailPage {
    QString route;
    // Modules whose own feature module must be built in (not a placeholder)
    // for the page to open; otherwise the route falls through to the module
    // route of the same id.
    QStringList needs;
    // The page; none or a null widget: the "not built in" page.
    std::function<QWidget *(const DetailPageInputs &)> make;
    // The page's header title; none: the catalogue title of the route.
    std::function<QString()> title;
    // The page's own height; none: the default detail height.
    AdaptiveHeight height;
};

// Everything the feature modules add to the app besides their panel views,
// collected once at composition, before any module starts. The app reads it
// to build pages, measure sections and run launch and quit work; no central
// list names a feature. Main thread only.
class ModuleContributions {
public:
    explicit ModuleContributions(ViewContext views = {})
        : m_views(std::move(views))
    {
    }

    // What every module's views are given.
    const ViewContext &views() const { return m_views; }

    void addDetailPage(DetailPage page);
    // The height of a surface section the module's view fills.
    void addSectionHeight(SurfaceSection section, AdaptiveHeight height);
    // A chip in the Home header; the factory returns none while there is nothing to show.
    void addHomeChip(std::function<QWidget *(NotchModel &)> chip);
    // The header band (and its glow) of a module's screen, right of the notch.
    void setHeaderBand(
        const QString &moduleID, std::function<QWidget *(NotchModel &)> band, std::function<QWidget *()> light = {});
    // Work at the end of launch (after the quiet mode is applied) and before quitting.
    void atLaunch(std::function<void()> work) { m_launch.append(std::move(work)); }
    void atQuit(std::function<void()> work) { m_quit.append(std::move(work)); }

    const DetailPage *page(const QString &route) const;
    const QHash<QString, DetailPage> &pages() const { return m_pages; }
    const QHash<SurfaceSection, AdaptiveHeight> &sectionHeights() const { return m_sections; }
    const QList<std::function<QWidget *(NotchModel &)>> &homeChips() const { return m_chips; }
    std::function<QWidget *(NotchModel &)> headerBand(const QString &moduleID) const;
    std::function<QWidget *()> headerLight(const QString &moduleID) const;
    void runLaunchWork() const;
    void runQuitWork() const;

    // A contributed page's title; none when the route has no page or the page no title.
    std::optional<QString> title(const QString &route) const;

private:
    ViewContext m_views;
    QHash<QString, DetailPage> m_pages;
    QHash<SurfaceSection, AdaptiveHeight> m_sections;
    QList<std::function<QWidget *(NotchModel &)>> m_chips;
    QHash<QString, std::pair<std::function<QWidget *(NotchModel &)>, std::function<QWidget *()>>> m_bands;
    QList<std::function<void()>> m_launch;
    QList<std::function<void()>> m_quit;
};

} // namespace quendle
