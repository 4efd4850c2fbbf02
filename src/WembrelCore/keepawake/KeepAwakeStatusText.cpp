#include "WembrelCore/keepawake/KeepAwakePlan.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

template <class... Ts>
struct StatusVisitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
StatusVisitor(Ts...) -> StatusVisitor<Ts...>;

const KeepAwakeReason *statusRuleReason(const KeepAwakeInputs &in)
{
    const auto *awake = std::get_if<KeepAwakeRuleState::Awake>(&in.rule.value);
    return awake ? &awake->reason : nullptr;
}

const KeepAwakeReason::Winding *statusWinding(const KeepAwakeInputs &in)
{
    const KeepAwakeReason *r = statusRuleReason(in);
    return r ? std::get_if<KeepAwakeReason::Winding>(&r->value) : nullptr;
}

// Whole minutes left, plus one: 0 to 59 seconds show 1.
qint64 statusMinutesLeft(const QDateTime &until, const QDateTime &now)
{
    return std::max<qint64>(0, now.secsTo(until)) / 60 + 1;
}

void statusLidFlow(KeepAwakeStatus &s, bool lidClosed)
{
    s.flowActive = lidClosed ? 2 : 0;
    s.flowDone = lidClosed ? QSet<int>{0, 1} : QSet<int>{};
}

QString statusWorkloadName(const KeepAwakeReason::Workload &w, const std::optional<QString> &who)
{
    if (who)
        return *who;
    return w.kind == WorkloadKind::agent ? WorkloadNames::name(w.label) : w.label;
}

} // namespace

KeepAwakeStatus KeepAwakePlan::status(const KeepAwakeInputs &in, const QDateTime &now,
                                      const KeepAwakeRecap::ClockText &clockText)
{
    const KeepAwakeDecision d = decide(in);
    const bool ruleAwake = statusRuleReason(in) != nullptr;
    const auto clock = [&](const QDateTime &date) { return clockText ? clockText(date) : date.toString(u"HH:mm"_s); };
    using A = KeepAwakeStatus::Action;
    KeepAwakeStatus s;

    if (in.recap && !in.manual && !in.stay && !ruleAwake) {
        s.tone = KeepAwakeTone::recap;
        s.title = u"While the lid was closed"_s;
        s.sub = in.recap->summary;
        s.flowActive = 3;
        s.flowDone = {0, 1, 2};
        s.action = A::done;
        return s;
    }
    if (in.stopped && !in.manual && !in.stay) {
        s.tone = KeepAwakeTone::stopped;
        s.action = A::resume;
        statusLidFlow(s, in.stopped->lidClosed);
        const QString who = in.stopped->who.value_or(u"Work"_s);
        std::visit(StatusVisitor{
                       [&](const StopCause::Thermal &) {
                           s.title = u"Stopped — "_s + PlatformWords::computer + u" got too hot"_s;
                           s.sub = who + u" was still working, but the "_s + PlatformWords::computer + u" got critically hot, so Quendle let it sleep. Let it cool, then Resume."_s;
                       },
                       [&](const StopCause::Battery &b) {
                           s.title = u"Stopped — battery at "_s + (b.percent ? QString::number(*b.percent) + u'%' : u"its floor"_s);
                           s.sub = who + u" was still working, but the battery got low, so Quendle let your "_s + PlatformWords::computer + u" sleep. Plug in to keep going."_s;
                       },
                       [&](const StopCause::Deadline &) {
                           s.title = u"Stopped — longest run reached"_s;
                           s.sub = u"It stayed awake as long as Safety allows, then went back to normal sleep. Resume to keep going."_s;
                       },
                       [&](const StopCause::Unplugged &) {
                           s.title = u"Stopped — unplugged"_s;
                           s.sub = u"Lid-closed running is set to charging only, so Quendle let your "_s + PlatformWords::computer + u" sleep. Plug in to keep going."_s;
                       },
                       [&](const StopCause::HelperFailed &) {
                           s.title = u"Stopped — the lid setting didn't hold"_s;
                           s.sub = PlatformWords::capitalized(PlatformWords::system) + u" didn't keep the lid-closed setting, so your "_s + PlatformWords::computer + u" sleeps normally. Try Resume."_s;
                       }},
                   in.stopped->cause.value);
        return s;
    }
    if (in.stay) {
        s.tone = KeepAwakeTone::awake;
        s.title = u"Awake — until you stop it"_s;
        statusLidFlow(s, in.lidClosed);
        s.since = in.stay->startedAt;
        if (d.lidLease)
            s.sub = u"Lid closed too. Back to normal sleep at "_s + clock(in.stay->deadline) + u'.';
        else if (HelperStates::needsApproval(in.helper))
            s.sub = u"While the lid is open. Allow the helper once to stay awake with it closed."_s;
        else
            s.sub = u"While the lid is open. Back to normal sleep at "_s + clock(in.stay->deadline) + u'.';
        return s;
    }
    if (const auto *w = statusWinding(in); w && !in.manual && !in.away) {
        s.tone = KeepAwakeTone::winding;
        s.title = u"Work finished — sleeps in "_s + QString::number(statusMinutesLeft(w->until, now)) + u" min"_s;
        s.sub = d.lidLease ? u"Nothing is running anymore. The lid can stay closed; your "_s + PlatformWords::computer + u" sleeps after the grace period."_s
                           : u"Nothing is running anymore. Your "_s + PlatformWords::computer + u" sleeps after the grace period."_s;
        s.flowActive = 3;
        s.flowDone = in.lidClosed ? QSet<int>{0, 1, 2} : QSet<int>{0};
        return s;
    }
    if (const KeepAwakeReason *r = statusRuleReason(in); r && !statusWinding(in)) {
        s.tone = KeepAwakeTone::awake;
        statusLidFlow(s, in.lidClosed);
        s.since = in.ruleSince;
        using R = KeepAwakeReason;
        std::visit(StatusVisitor{
                       [&](const R::Workload &w) {
                           s.title = u"Your "_s + PlatformWords::computer + u" stays awake while "_s + statusWorkloadName(w, in.who)
                               + (w.kind == WorkloadKind::agent ? u" works"_s : u" runs"_s);
                           s.sub = u"When it finishes, your "_s + PlatformWords::computer + u" sleeps."_s;
                       },
                       [&](const R::App &) {
                           s.title = u"Your "_s + PlatformWords::computer + u" stays awake while "_s + in.who.value_or(u"an app"_s) + u" is open"_s;
                           s.sub = u"When it quits, your "_s + PlatformWords::computer + u" sleeps."_s;
                       },
                       [&](const R::ExternalDisplay &) {
                           s.title = u"Your "_s + PlatformWords::computer + u" stays awake while a display is connected"_s;
                           s.sub = u"When it’s unplugged, your "_s + PlatformWords::computer + u" sleeps."_s;
                       },
                       [&](const R::Power &) {
                           s.title = u"Your "_s + PlatformWords::computer + u" stays awake while it’s plugged in"_s;
                           s.sub = u"When it’s unplugged, your "_s + PlatformWords::computer + u" sleeps."_s;
                       },
                       [](const R::Winding &) {}},
                   r->value);
        return s;
    }
    if (in.manual) {
        s.tone = KeepAwakeTone::awake;
        s.since = in.manual->startedAt;
        s.flowActive = 0;
        std::visit(StatusVisitor{
                       [&](const KeepAwakeMode::Duration &dur) {
                           const double elapsed = std::max(0.0, double(in.manual->startedAt.msecsTo(now)) / 1000.0);
                           s.title = u"Awake — for "_s + KeepAwakeText::elapsed(std::max(0.0, dur.seconds - elapsed) + 59)
                               + u" more"_s;
                       },
                       [&](const KeepAwakeMode::WhileProcess &p) { s.title = u"Awake — while "_s + p.name + u" runs"_s; },
                       [&](const KeepAwakeMode::WhileDevServers &) { s.title = u"Awake — while dev servers run"_s; },
                       [&](const KeepAwakeMode::Indefinite &) { s.title = u"Awake — until you stop it"_s; }},
                   in.manual->mode.value);
        s.sub = d.lidLease ? u"Close the lid anytime — it keeps running, then sleeps when done."_s
                           : u"Kept awake by you. Closing the lid still puts the "_s + PlatformWords::computer + u" to sleep."_s;
        return s;
    }
    if (in.away) {
        s.tone = KeepAwakeTone::awake;
        s.title = u"Your "_s + PlatformWords::computer + u" stays awake while you’re away"_s;
        s.sub = u"The screen is locked; Quendle keeps the "_s + PlatformWords::computer + u" and the network awake."_s;
        statusLidFlow(s, in.lidClosed);
        return s;
    }
    if (in.sleepBlocked && in.choice != LidChoice::stayAwake) {
        const bool approve = HelperStates::needsApproval(in.helper);
        s.tone = KeepAwakeTone::stopped;
        s.title = u"Your "_s + PlatformWords::computer + u" won’t sleep with the lid closed"_s;
        s.sub = u"SleepDisabled is on, set outside Quendle. "_s
            + (approve ? u"Allow the helper once to fix it."_s : u"Turn on “Sleep normally wins” in Safety."_s);
        s.action = approve ? A::allowHelper : A::none;
        return s;
    }
    s.tone = KeepAwakeTone::idle;
    s.title = u"Your "_s + PlatformWords::computer + u" can sleep normally"_s;
    if (in.sleepNote) {
        s.sub = *in.sleepNote;
        s.action = A::dismissNote;
        return s;
    }
    if (const auto *p = std::get_if<KeepAwakeRuleState::Paused>(&in.rule.value))
        s.sub = p->guard == KeepAwakeGuard::lowBattery ? u"Paused while the battery is low. Plug in to keep going."_s
                                                        : u"Paused while the "_s + PlatformWords::computer + u" is very hot. It keeps going once it cools down."_s;
    else if (in.choice == LidChoice::sleepNormally)
        s.sub = u"Automatic keep awake is off. Keep awake now holds it up for a while."_s;
    else
        s.sub = u"Nothing running. When an agent or build starts, it stays awake on its own."_s;
    return s;
}

std::optional<KeepAwakeEar> KeepAwakePlan::ear(const KeepAwakeInputs &in, const QDateTime &now, bool wide)
{
    KeepAwakeEar e{KeepAwakeTone::awake, u"waveform.path.ecg"_s, u"Awake"_s, {}, {}};
    if (in.stay) {
        const QString elapsed = KeepAwakeText::elapsed(double(in.stay->startedAt.msecsTo(now)) / 1000.0);
        e.detail = wide ? u"Stay · "_s + elapsed : elapsed;
        e.full = u"Awake · Stay awake · "_s + elapsed;
        return e;
    }
    if (const auto *w = statusWinding(in); w && !in.manual) {
        e.tone = KeepAwakeTone::winding;
        e.symbol = u"moon.fill"_s;
        e.label = wide ? u"Sleeps soon"_s : u"Done"_s;
        const QString n = QString::number(statusMinutesLeft(w->until, now));
        if (decide(in).lidLease) {
            e.detail = wide ? u"lid closed OK"_s : u"lid OK"_s;
            e.full = u"Sleeps when done · lid closed OK"_s;
        } else {
            e.detail = n + u" min"_s;
            e.full = u"Sleeps when done · in "_s + n + u" min"_s;
        }
        return e;
    }
    if (const KeepAwakeReason *r = statusRuleReason(in)) {
        if (const auto *w = std::get_if<KeepAwakeReason::Workload>(&r->value)) {
            const QString name = statusWorkloadName(*w, in.who);
            const std::optional<QString> elapsed = in.ruleSince
                ? std::optional<QString>(KeepAwakeText::elapsed(double(in.ruleSince->msecsTo(now)) / 1000.0))
                : std::nullopt;
            const QString shortName = WorkloadNames::shortName(name);
            if (wide)
                e.detail = elapsed ? shortName + u" · "_s + *elapsed : shortName;
            else
                e.detail = elapsed.value_or(shortName);
            e.full = u"Awake · "_s + name + (elapsed ? u" · "_s + *elapsed : QString());
            return e;
        }
    }
    if (in.manual) {
        e.detail = in.manual->earLabel(now);
        e.full = u"Awake · Keep awake now · "_s + e.detail;
        return e;
    }
    if (in.away) {
        e.detail = u"Away"_s;
        e.full = u"Awake · Step away"_s;
        return e;
    }
    if (in.stopped && !statusRuleReason(in)) {
        const StopCause &cause = in.stopped->cause;
        e.tone = KeepAwakeTone::stopped;
        e.symbol = cause.symbol();
        e.label = wide ? u"Stopped"_s : u"Ended"_s;
        const auto *battery = std::get_if<StopCause::Battery>(&cause.value);
        e.detail = (battery && battery->percent) ? QString::number(*battery->percent) + u'%' : cause.shortText();
        e.full = u"Stopped · "_s + cause.shortText();
        return e;
    }
    return std::nullopt;
}

bool KeepAwakePlan::earYieldsToAgentEar(const KeepAwakeInputs &in)
{
    if (in.manual || in.stay || in.away)
        return false;
    const KeepAwakeReason *r = statusRuleReason(in);
    const auto *w = r ? std::get_if<KeepAwakeReason::Workload>(&r->value) : nullptr;
    return w && w->kind == WorkloadKind::agent;
}

double KeepAwakePlan::earTick(const std::optional<KeepAwakeSession> &manual)
{
    return (manual && std::holds_alternative<KeepAwakeMode::Duration>(manual->mode.value)) ? 1 : 30;
}

} // namespace quendle
