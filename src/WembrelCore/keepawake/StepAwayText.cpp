#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/timers/ClockFormat.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle::StepAway {

QString Stop::title() const
{
    switch (kind) {
    case Kind::batteryLow:
        return percent ? u"Stopped at "_s + QString::number(*percent) + u"% battery"_s
                       : u"Stopped because the battery got low"_s;
    case Kind::durationCap:
        return u"Stopped after "_s + QString::number(hours) + u" h"_s;
    case Kind::thermal:
        break;
    }
    return u"Stopped because your "_s + PlatformWords::computer + u" got too hot"_s;
}

bool workHolds(const KeepAwakeRuleState &rule)
{
    const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&rule.value);
    return awake && !std::holds_alternative<KeepAwakeReason::Winding>(awake->reason.value);
}

Entry entry(bool workHolds) { return workHolds ? Entry::sheet : Entry::nothingRunning; }

Card nothingRunningCard(const std::optional<QString> &shortcut)
{
    Card card;
    card.eyebrow = u"Step away"_s;
    card.context = shortcut;
    card.headline = u"Nothing is running. Lock the screen?"_s;
    card.primary = u"Lock screen"_s;
    card.primarySymbol = u"lock.fill"_s;
    card.secondary = u"Cancel"_s;
    card.secondarySymbol = u"xmark"_s;
    return card;
}

QString duration(int seconds)
{
    const int minutes = seconds < 60 ? 1 : seconds / 60;
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    const int h = minutes / 60;
    const int r = minutes % 60;
    if (r == 0)
        return QString::number(h) + u" h"_s;
    return QString::number(h) + u" h "_s + QString::number(r) + u" min"_s;
}

Card returnCard(const Outcome &outcome, int seconds, bool uses24Hour, const QTimeZone &timeZone)
{
    Card card;
    card.eyebrow = u"Away \u00b7 "_s + duration(seconds);
    card.primary = u"Details"_s;
    card.primarySymbol = u"doc.text"_s;
    if (const auto *w = std::get_if<Outcome::Waiting>(&outcome.value)) {
        card.headline = w->agent + waitingSuffix;
        card.context = w->project;
        card.badge = u"hand.raised.fill"_s;
        card.primary = u"Open Terminal"_s;
        card.primarySymbol = u"terminal"_s;
        card.secondary = u"Details"_s;
        card.secondarySymbol = u"doc.text"_s;
    } else if (const auto *s = std::get_if<Outcome::Stopped>(&outcome.value)) {
        card.headline = s->stop.title() + u'.';
        card.badge = u"exclamationmark"_s;
    } else if (const auto *f = std::get_if<Outcome::Finished>(&outcome.value)) {
        card.headline = f->agent + u" finished at "_s + ClockFormat::time(f->at, timeZone, uses24Hour) + u'.';
        card.context = f->project;
        card.badge = u"checkmark"_s;
    } else if (const auto *k = std::get_if<Outcome::StillWorking>(&outcome.value)) {
        card.headline = k->agent + u" is still working."_s;
    } else {
        card.headline = u"Nothing needed you while you were away."_s;
    }
    return card;
}

std::optional<double> returnCardDuration(const Outcome &outcome)
{
    if (outcome.isWaiting())
        return std::nullopt;
    return returnCardSeconds;
}

QStringList caption(const std::optional<QString> &who, int batteryFloor)
{
    const QString work = who.value_or(u"the work"_s);
    return {u"Your "_s + PlatformWords::computer + u" locks and keeps working until "_s + work + u" finishes."_s,
            u"At "_s + QString::number(batteryFloor) + u"% battery your "_s + PlatformWords::computer + u" sleeps and "_s + work + u" pauses."_s};
}

LidRow lidRow(HelperState helper)
{
    if (helper == HelperState::ready)
        return {u"You can close the lid"_s, u"Your "_s + PlatformWords::computer + u" keeps working with the lid closed."_s, true, std::nullopt};
    const QString button = helper == HelperState::installing ? u"Waiting\u2026"_s : u"Allow closing the lid\u2026"_s;
    return {u"Keep the lid open"_s, u"Closing the lid needs a one-time permission."_s, false, button};
}

PhoneRow phoneRow(bool on, PhoneStatus status, const std::optional<QString> &agent)
{
    if (!on) {
        const QString name = agent ? WorkloadNames::shortName(*agent) : u"your agent"_s;
        return {u"When "_s + name + u" needs you or finishes. Sends the alert title and project name to iCloud Reminders."_s,
                std::nullopt, false};
    }
    switch (status) {
    case PhoneStatus::ready:
        return {u"Reminders allowed"_s, std::nullopt, true};
    case PhoneStatus::noPermission:
        return {u"Reminders access needed"_s, u"Open Settings"_s, false};
    case PhoneStatus::noICloud:
        return {u"iCloud Reminders isn't set up on this "_s + PlatformWords::computer + u"."_s, std::nullopt, false};
    case PhoneStatus::testBuild:
        return {u"Not in test builds \u2014 the real app sends these."_s, std::nullopt, false};
    case PhoneStatus::checking:
        break;
    }
    return {u"Checking Reminders\u2026"_s, std::nullopt, false};
}

bool asksAboutPhone(bool asked, bool phoneOn) { return !asked && !phoneOn; }

std::optional<QString> footer(const std::optional<QString> &shortcut)
{
    if (!shortcut)
        return std::nullopt;
    return *shortcut + u" does this from anywhere."_s;
}

} // namespace quendle::StepAway
