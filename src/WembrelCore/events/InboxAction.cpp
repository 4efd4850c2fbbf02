#include "WembrelCore/events/InboxAction.h"

#include "WembrelCore/calendar/MeetingLinkCheck.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/settings/ModuleCatalog.h"

namespace quendle {

QString InboxAction::title() const
{
    switch (kind) {
    case Kind::join: return QStringLiteral("Join");
    case Kind::complete: return QStringLiteral("Complete");
    case Kind::viewLogs: return QStringLiteral("View logs");
    case Kind::restart: return QStringLiteral("Restart");
    case Kind::showInFinder: return QStringLiteral("Show in ") + PlatformWords::files;
    case Kind::cleanUp: return QStringLiteral("Clean up\u2026");
    case Kind::openInBrowser: return QStringLiteral("Open in browser");
    case Kind::open: return QStringLiteral("Open");
    case Kind::openTerminal: return QStringLiteral("Open Terminal");
    case Kind::details: return QStringLiteral("Details");
    case Kind::allowFinder: break;
    }
    return QStringLiteral("Allow\u2026");
}

InboxAction InboxAction::primary(const AlertRecord &record, const QDateTime &now, bool canComplete)
{
    using R = AlertRecord;
    if (record.kind == u"ai.stuck")
        return openTerminal();
    if (record.kind == u"ai.finished")
        return details();
    if (record.kind == u"keepAwake.awaySummary")
        return record.title.endsWith(StepAway::waitingSuffix) ? openTerminal() : details();
    if (record.kind == u"shelf.needsFinder")
        return allowFinder();

    const InboxAction fallback = open(record.moduleID);
    if (!record.action)
        return fallback;
    const R::Action &action = *record.action;
    if (const auto *join = std::get_if<R::Join>(&action))
        return MeetingLink::validate(join->url) ? InboxAction::join(join->url) : fallback;
    if (const auto *target = std::get_if<R::Open>(&action))
        return ModuleCatalog::findDescriptor(target->target) ? open(target->target) : fallback;
    if (const auto *reminder = std::get_if<R::CompleteReminder>(&action)) {
        // A record dated in the future is younger than the window too.
        const double age = double(record.date.msecsTo(now)) / 1000.0;
        return canComplete && age < reminderWindow ? complete(reminder->id) : fallback;
    }
    if (std::holds_alternative<R::SnoozeReminder>(action))
        return fallback;
    if (const auto *logs = std::get_if<R::ContainerLogs>(&action))
        return viewLogs(logs->container);
    if (const auto *timer = std::get_if<R::RestartTimer>(&action))
        return restart(timer->minutes);
    if (const auto *reveal = std::get_if<R::Reveal>(&action))
        return showInFinder(reveal->paths);
    if (const auto *cleanUpApp = std::get_if<R::CleanUpApp>(&action))
        return cleanUp(cleanUpApp->bundleID);
    if (const auto *page = std::get_if<R::OpenURL>(&action))
        return isLocalWebURL(page->url) ? openInBrowser(page->url) : fallback;
    return fallback;
}

} // namespace quendle
