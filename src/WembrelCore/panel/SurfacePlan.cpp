#include "WembrelCore/panel/SurfacePlan.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/health/FeatureIssue.h"
#include "WembrelCore/hovercards/HoverSummary.h"
#include "WembrelCore/keepawake/KeepAwakeSession.h"
#include "WembrelCore/panel/PanelFocus.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <QRegularExpression>

namespace quendle {

QString SurfacePlan::greeting(int hour)
{
    if (hour >= 5 && hour <= 11)
        return QStringLiteral("Good morning");
    if (hour >= 12 && hour <= 16)
        return QStringLiteral("Good afternoon");
    if (hour >= 17 && hour <= 21)
        return QStringLiteral("Good evening");
    return QStringLiteral("Good night");
}

QString SurfacePlan::dateLine(const QDate &date, const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The year goes with whatever separates it from the rest.
    static const QRegularExpression year(QStringLiteral("[\\s,./-]*y+[\\s.,]*"));
    format.remove(year);
    format = format.trimmed();
    if (!format.contains(QLatin1String("dddd")))
        format = QStringLiteral("dddd, ") + format;
    return locale.toString(date, format);
}

SurfacePlan::Stagger SurfacePlan::stagger(bool reduceMotion, bool animationsEnabled,
                                          const std::optional<std::pair<QDateTime, double>> &entrance,
                                          const QDateTime &now)
{
    Stagger s;
    if (reduceMotion) {
        s.delay = 0;
        s.duration = 0.15;
        s.rise = 0;
    } else {
        s.delay = entrance ? entrance->second : 0;
        s.duration = 0.16;
        s.rise = 4;
    }
    if (animationsEnabled && entrance) {
        const double age = double(entrance->first.msecsTo(now)) / 1000.0;
        s.armed = age >= 0 && age <= entranceWindow;
    }
    return s;
}

bool SurfacePlan::isLive(const QString &moduleID, const Facts &facts)
{
    const bool issue = facts.hasIssue && facts.hasIssue(moduleID);
    const bool on = facts.enabled && facts.enabled(moduleID);
    const bool present = facts.hasModule && facts.hasModule(moduleID);
    return !issue && on && present;
}

SurfacePlan::SectionChoice SurfacePlan::section(SurfaceSection s, const Facts &facts)
{
    const auto isA = [&](const QString &id) { return facts.isFeature && facts.isFeature(id); };
    const auto on = [&](const QString &id) { return facts.enabled && facts.enabled(id); };
    const auto issue = [&](const QString &id) { return facts.hasIssue && facts.hasIssue(id); };
    const QString timers = QStringLiteral("timers");
    if (s == SurfaceSection::keepAwake && isLive(timers, facts) && isA(timers))
        return { SectionView::focusSection, { timers } };
    const QStringList ids = moduleIDs(s);
    if (ids.size() == 1)
        return {SectionView::moduleHost, ids};
    switch (s) {
    case SurfaceSection::runtime: {
        const QString servers = QStringLiteral("devServers");
        const QString docker = QStringLiteral("docker");
        if (isA(servers) && isA(docker))
            return { SectionView::runtimeStack, { servers, docker } };
        return { SectionView::stackedHosts, { servers, docker } };
    }
    case SurfaceSection::code: {
        const QString projects = QStringLiteral("projects");
        if (on(projects) && !issue(projects) && isA(projects))
            return { SectionView::codeView, { projects } };
        return { SectionView::moduleHost, { projects } };
    }
    case SurfaceSection::maintenance: {
        const QString disk = QStringLiteral("disk");
        const QString brew = QStringLiteral("brew");
        if (!on(disk) && on(brew) && !issue(brew) && isA(brew))
            return { SectionView::brewOnly, { brew } };
        return { SectionView::moduleHost, { disk } };
    }
    default:
        return {SectionView::stackedHosts, ids};
    }
}

SurfacePlan::HostPage SurfacePlan::hostPage(const QString &id, const Facts &facts)
{
    if (facts.hasIssue && facts.hasIssue(id))
        return HostPage::stopped;
    if (facts.enabled && facts.enabled(id)) {
        if (id == QLatin1String("notes") && facts.isFeature && facts.isFeature(id))
            return HostPage::notesView;
        return facts.hasModule && facts.hasModule(id) ? HostPage::moduleView : HostPage::nothing;
    }
    return HostPage::off;
}

namespace {
ModuleDescriptor surfacePlanDescriptor(const QString &id)
{
    return ModuleCatalog::descriptor(id).value_or(ModuleCatalog::fallback(id));
}
} // namespace

SurfacePlan::EmptyPage SurfacePlan::offPage(const QString &id)
{
    const ModuleDescriptor d = surfacePlanDescriptor(id);
    EmptyPage page;
    page.symbol = d.symbol;
    page.title = d.title + QStringLiteral(" is off");
    page.message = d.summary;
    page.action = QStringLiteral("Turn On");
    page.focusID = QStringLiteral("tool.") + id + QStringLiteral(".turnOn");
    page.focusLabel = QStringLiteral("Turn On ") + d.title;
    return page;
}

SurfacePlan::EmptyPage SurfacePlan::stoppedPage(const QString &id, const FeatureIssue &issue, bool reported)
{
    const ModuleDescriptor d = surfacePlanDescriptor(id);
    EmptyPage page;
    page.symbol = QStringLiteral("exclamationmark.triangle");
    page.title = d.title + QStringLiteral(" stopped");
    const auto *failed = std::get_if<FeatureFailed>(&issue.state);
    page.message = failed ? failed->message : issue.why;
    page.action = QStringLiteral("Try again");
    page.secondary = QStringLiteral("Send report\u2026");
    if (reported)
        page.done = QStringLiteral("Report sent");
    page.focusID = QStringLiteral("tool.") + id + QStringLiteral(".retry");
    page.focusLabel = QStringLiteral("Try again");
    return page;
}

HomeCanvas::Slot SurfacePlan::stackedSlot(const HomeCanvas::Slot &slot, int index)
{
    HomeCanvas::Slot out = slot;
    out.row += index * PanelFocus::stackStride;
    return out;
}

HomeChips::NotificationPill HomeChips::notifications(int unread)
{
    const int n = std::max(unread, 0);
    NotificationPill pill;
    pill.unread = n >= 1;
    if (n >= 1) {
        pill.label = QString::number(n) + QStringLiteral(" new");
        pill.accessibleName = QString::number(n) + QStringLiteral(" new notifications. Open Notifications");
    } else {
        pill.label = QStringLiteral("All quiet");
        pill.accessibleName = QStringLiteral("All quiet. Open Notifications");
    }
    return pill;
}

std::optional<QString> HomeChips::servers(int count, const QStringList &homeWidgets)
{
    if (count <= 0 || homeWidgets.contains(QStringLiteral("devServers")))
        return std::nullopt;
    return HoverSummary::count(count, QStringLiteral("server"));
}

QString HomeChips::updateHelp(const QString &version)
{
    return QStringLiteral("Quendle ") + version + QStringLiteral(" is ready");
}

QString HomeChips::updateAccessibleName(const QString &version)
{
    return QStringLiteral("Update to Quendle ") + version;
}

std::optional<QDateTime> HomeChips::keepAwakeEnd(const std::optional<KeepAwakeSession> &session, const QDateTime &now)
{
    if (!session)
        return std::nullopt;
    const auto left = session->remaining(now);
    if (!left)
        return std::nullopt;
    return now.addMSecs(qint64(*left * 1000));
}

QList<HomeEditControlsPlan::Item> HomeEditControlsPlan::items(bool editing, bool galleryOpen, bool confirmReset)
{
    using S = HomeCanvas::Slot;
    if (!editing)
        return {{Kind::edit, QStringLiteral("slider.horizontal.3"), QStringLiteral("Edit widgets \u00B7 ") + PlatformWords::shortcut(QStringLiteral("E")),
                 QStringLiteral("home.edit"), S{2, -1, 1, 1}, false}};
    QList<Item> out;
    if (!galleryOpen)
        out.append({Kind::reset, confirmReset ? QStringLiteral("Reset Home?") : QStringLiteral("Reset"),
                    QStringLiteral("Put Home's widgets back to the default set and sizes"), QString(), S{}, confirmReset});
    out.append({Kind::gallery, galleryOpen ? QStringLiteral("xmark") : QStringLiteral("plus"),
                galleryOpen ? QStringLiteral("Close the widget gallery") : QStringLiteral("Add widgets"),
                QStringLiteral("home.gallery"), S{1, -1, 1, 1}, false});
    out.append({Kind::done, QStringLiteral("Done"), QString(), QStringLiteral("home.done"), S{2, -1, 1, 1}, false});
    return out;
}

} // namespace quendle
