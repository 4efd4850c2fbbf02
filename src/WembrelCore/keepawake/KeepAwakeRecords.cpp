#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/keepawake/LidChoice.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

template <class... Ts>
struct StopCauseVisitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
StopCauseVisitor(Ts...) -> StopCauseVisitor<Ts...>;

} // namespace

QString StopCause::symbol() const
{
    return std::visit(StopCauseVisitor{[](const Battery &) { return u"battery.25"_s; },
                                       [](const Thermal &) { return u"thermometer.high"_s; },
                                       [](const Deadline &) { return u"timer"_s; },
                                       [](const Unplugged &) { return u"powerplug"_s; },
                                       [](const HelperFailed &) { return u"exclamationmark.triangle"_s; }},
                      value);
}

QString StopCause::shortText() const
{
    return std::visit(
        StopCauseVisitor{[](const Battery &b) {
                             return b.percent ? u"battery "_s + QString::number(*b.percent) + u'%' : u"battery low"_s;
                         },
                         [](const Thermal &) { return u"too hot"_s; },
                         [](const Deadline &) { return u"time's up"_s; },
                         [](const Unplugged &) { return u"unplugged"_s; },
                         [](const HelperFailed &) { return u"helper"_s; }},
        value);
}

StopCause StopCause::fromGuardrail(StopReason reason, std::optional<int> battery)
{
    switch (reason) {
    case StopReason::thermal: return {Thermal{}};
    case StopReason::battery: return {Battery{battery}};
    case StopReason::unplugged: return {Unplugged{}};
    case StopReason::deadline: return {Deadline{}};
    }
    return {Deadline{}};
}

std::optional<StopCause> StopCause::fromLidStop(LidStopReason reason, std::optional<int> battery)
{
    switch (reason) {
    case LidStopReason::leaseLapsed:
    case LidStopReason::failed: return StopCause{HelperFailed{}};
    case LidStopReason::deadline: return StopCause{Deadline{}};
    case LidStopReason::battery: return StopCause{Battery{battery}};
    case LidStopReason::thermal: return StopCause{Thermal{}};
    case LidStopReason::released:
    case LidStopReason::connectionLost:
    case LidStopReason::launchCleanup:
    case LidStopReason::shutdown: return std::nullopt;
    }
    return std::nullopt;
}

QString LidChoices::title(LidChoice choice)
{
    switch (choice) {
    case LidChoice::sleepNormally: return u"Sleep normally"_s;
    case LidChoice::sleepWhenDone: return u"Sleep when done"_s;
    case LidChoice::stayAwake: return u"Stay awake"_s;
    }
    return {};
}

QString LidChoices::caption(LidChoice choice)
{
    switch (choice) {
    case LidChoice::sleepNormally: return u"Like a normal "_s + PlatformWords::computer;
    case LidChoice::sleepWhenDone: return u"Recommended"_s;
    case LidChoice::stayAwake: return u"Until I stop it"_s;
    }
    return {};
}

QString LidChoices::symbol(LidChoice choice)
{
    switch (choice) {
    case LidChoice::sleepNormally: return u"moon"_s;
    case LidChoice::sleepWhenDone: return u"waveform.path.ecg"_s;
    case LidChoice::stayAwake: return u"sun.max"_s;
    }
    return {};
}

} // namespace quendle
