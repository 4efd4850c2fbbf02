#include "WembrelCore/keepawake/KeepAwakePanelLook.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <algorithm>
#include <cmath>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

double KeepAwakePanelLook::budget(double adaptiveLimit, double notchHeight)
{
    return std::max(0.0, adaptiveLimit - (notchHeight + 32 + 40));
}

KeepAwakeTint KeepAwakePanelLook::toneTint(KeepAwakeTone tone)
{
    switch (tone) {
    case KeepAwakeTone::idle:
        return KeepAwakeTint::idleDot;
    case KeepAwakeTone::awake:
        return KeepAwakeTint::ok;
    case KeepAwakeTone::stopped:
        return KeepAwakeTint::warn;
    case KeepAwakeTone::winding:
    case KeepAwakeTone::recap:
        return KeepAwakeTint::sleep;
    }
    return KeepAwakeTint::idleDot;
}

KeepAwakeMetrics::Mode KeepAwakePanelLook::mode(KeepAwakeTone tone, int recapRows, int holders)
{
    using M = KeepAwakeMetrics::Mode;
    switch (tone) {
    case KeepAwakeTone::idle:
        return M{M::Idle{}};
    case KeepAwakeTone::stopped:
        return M{M::Stopped{}};
    case KeepAwakeTone::recap:
        return M{M::Recap{recapRows}};
    case KeepAwakeTone::awake:
    case KeepAwakeTone::winding:
        return M{M::Holding{holders}};
    }
    return M{};
}

KeepAwakePanelLook::Chip KeepAwakePanelLook::powerChip(std::optional<int> battery, bool charging, bool hasBattery,
                                                       qint64 batteryFloor)
{
    if (!hasBattery || !battery)
        return {u"powerplug"_s, u"Power adapter"_s, KeepAwakeTint::primary};
    if (charging)
        return {u"battery.100.bolt"_s, QString::number(*battery) + u"% · charging"_s, KeepAwakeTint::ok};
    const qint64 floor = std::max<qint64>(batteryFloor, 5);
    return {u"battery.75"_s, QString::number(*battery) + u"%"_s,
            *battery > floor ? KeepAwakeTint::primary : KeepAwakeTint::warn};
}

std::optional<KeepAwakePanelLook::Chip> KeepAwakePanelLook::temperatureChip(std::optional<double> celsius)
{
    if (!celsius || !std::isfinite(*celsius))
        return std::nullopt;
    // std::lround rounds halves away from zero.
    return Chip{u"thermometer.medium"_s, QString::number(std::lround(*celsius)) + u" °C"_s, KeepAwakeTint::primary};
}

KeepAwakePanelLook::Chip KeepAwakePanelLook::lidChip(bool closed)
{
    return {u"laptopcomputer"_s, closed ? u"Lid closed"_s : u"Lid open"_s, KeepAwakeTint::primary};
}

QString KeepAwakePanelLook::safetyText(qint64 batteryFloor)
{
    return u"Safety on: stops at "_s + QString::number(std::max<qint64>(batteryFloor, 5))
        + u"% battery or if it gets critically hot"_s;
}

QString KeepAwakePanelLook::radarLinkText(int hiddenHolders)
{
    if (hiddenHolders < 1)
        return u"Awake Radar"_s;
    return u"+"_s + QString::number(hiddenHolders) + u" · Awake Radar"_s;
}

QString KeepAwakePanelLook::helperCardText(HelperState helper)
{
    switch (helper) {
    case HelperState::needsUpdate:
        return u"Update the helper to keep running with the lid closed."_s;
    case HelperState::needsRepair:
        return u"The installed lid helper failed its safety check — repair it."_s;
    case HelperState::unreachable:
        return u"The lid helper isn't responding — set it up again."_s;
    default:
        return u"To keep running with the lid closed, allow the helper once."_s;
    }
}

QList<KeepAwakePanelLook::LidOption> KeepAwakePanelLook::lidOptions()
{
    const auto option = [](LidChoice choice, const QString &symbol, const QString &title, const QString &subtitle,
                           const QString &suffix) {
        return LidOption{choice, symbol, title, subtitle, u"keepAwake.choice."_s + suffix,
                         u"When I close the lid: "_s + title};
    };
    return {option(LidChoice::sleepNormally, u"moon"_s, u"Sleep normally"_s, u"Like a normal "_s + PlatformWords::computer,
                   u"sleepNormally"_s),
            option(LidChoice::sleepWhenDone, u"waveform.path.ecg"_s, u"Sleep when done"_s, u"Recommended"_s,
                   u"sleepWhenDone"_s),
            option(LidChoice::stayAwake, u"sun.max"_s, u"Stay awake"_s, u"Until I stop it"_s, u"stayAwake"_s)};
}

QList<KeepAwakePanelLook::Preset> KeepAwakePanelLook::presets()
{
    return {{u"30 min"_s, 1800}, {u"1 hour"_s, 3600}, {u"2 hours"_s, 7200}};
}

KeepAwakeTint KeepAwakePanelLook::recapTint(KeepAwakeRecap::Kind kind)
{
    using K = KeepAwakeRecap::Kind;
    switch (kind) {
    case K::lidClosed:
        return KeepAwakeTint::primary;
    case K::keptRunning:
    case K::finished:
        return KeepAwakeTint::ok;
    case K::stopped:
        return KeepAwakeTint::warn;
    case K::slept:
        return KeepAwakeTint::sleep;
    }
    return KeepAwakeTint::primary;
}

QString KeepAwakePanelLook::recapSymbol(KeepAwakeRecap::Kind kind)
{
    using K = KeepAwakeRecap::Kind;
    switch (kind) {
    case K::lidClosed:
        return u"laptopcomputer"_s;
    case K::keptRunning:
        return u"waveform.path.ecg"_s;
    case K::finished:
        return u"checkmark"_s;
    case K::stopped:
        return u"exclamationmark.triangle"_s;
    case K::slept:
        return u"moon"_s;
    }
    return {};
}

KeepAwakeTint KeepAwakePanelLook::holderTint(KeepAwakeHolder::Tone tone)
{
    using T = KeepAwakeHolder::Tone;
    switch (tone) {
    case T::working:
        return KeepAwakeTint::ok;
    case T::winding:
        return KeepAwakeTint::sleep;
    case T::rule:
        return KeepAwakeTint::info;
    case T::secondary:
        return KeepAwakeTint::secondary;
    }
    return KeepAwakeTint::secondary;
}

QList<KeepAwakePanelLook::FlowStep> KeepAwakePanelLook::flowSteps(int active, const QSet<int> &done)
{
    const QList<std::pair<QString, QString>> steps{{u"sparkles"_s, u"Agent working"_s},
                                                   {u"laptopcomputer"_s, u"Lid closed"_s},
                                                   {u"waveform.path.ecg"_s, u"Keeps running"_s},
                                                   {u"moon"_s, u"Sleeps when done"_s}};
    QList<FlowStep> out;
    for (int i = 0; i < steps.size(); ++i) {
        FlowStep step{steps[i].first, steps[i].second};
        // The active look wins over done.
        step.active = i == active;
        step.done = !step.active && done.contains(i);
        out.append(step);
    }
    return out;
}

bool KeepAwakePanelLook::connectorTinted(int index, int active)
{
    return index < active;
}

QString KeepAwakePanelLook::flowSpokenLabel(int active)
{
    if (active < 0)
        return u"Nothing running"_s;
    const QList<FlowStep> steps = flowSteps(active, {});
    const QString label = active < steps.size() ? steps[active].label : QString();
    return u"Step "_s + QString::number(active + 1) + u" of 4: "_s + label;
}

KeepAwakePanelLook::HeroAction KeepAwakePanelLook::heroAction(const KeepAwakeStatus &status, const QDateTime &now)
{
    using A = KeepAwakeStatus::Action;
    HeroAction out;
    switch (status.action) {
    case A::resume:
        return {HeroAction::Kind::button, u"Resume"_s, true, u"keepAwake.resume"_s, u"Resume"_s};
    case A::done:
        return {HeroAction::Kind::button, u"Done"_s, true, u"keepAwake.done"_s, u"Done"_s};
    case A::allowHelper:
        return {HeroAction::Kind::button, u"Allow helper"_s, true, u"keepAwake.allowHelperHero"_s,
                u"Allow the helper once"_s};
    case A::dismissNote:
        return {HeroAction::Kind::button, u"OK"_s, false, u"keepAwake.sleepNote"_s, u"Dismiss"_s};
    case A::none:
        break;
    }
    if (status.since) {
        const QString text = KeepAwakeText::elapsed(double(status.since->msecsTo(now)) / 1000.0);
        out = {HeroAction::Kind::elapsed, text, false, QString(), u"For "_s + text};
    }
    return out;
}

bool KeepAwakePanelLook::stepAwayOffered(bool ruleHoldsAwake, bool isAway, bool methodAvailable)
{
    return ruleHoldsAwake && !isAway && methodAvailable;
}

} // namespace quendle
