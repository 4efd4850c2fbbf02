#include "WembrelCore/permissions/PermissionFlow.h"

namespace quendle {

void PermissionFlow::prompted(const QDateTime &at)
{
    phase = Prompted{at};
    lastActive = at;
}

void PermissionFlow::openedSettings(const QDateTime &at)
{
    phase = InSettings{at};
    lastActive = at;
}

void PermissionFlow::becameActive(const QDateTime &at)
{
    if (std::holds_alternative<Idle>(phase))
        return;
    lastActive = at;
}

void PermissionFlow::reset()
{
    phase = Idle{};
    lastActive.reset();
}

bool PermissionFlow::withinWindow(const QDateTime &now) const
{
    return lastActive && double(lastActive->msecsTo(now)) / 1000.0 < checkWindow;
}

bool PermissionFlow::shouldCheck(const PermissionGuide &guide, PermissionState status, const QDateTime &now) const
{
    if (status == PermissionState::granted || std::holds_alternative<Idle>(phase))
        return false;
    // A prompt whose completion reports the answer needs no polling; the settings pane does.
    if (guide.detection == PermissionGuide::Detection::callback && !std::holds_alternative<InSettings>(phase))
        return false;
    return withinWindow(now);
}

PermissionFlowState PermissionFlow::settingsState(const PermissionGuide &guide, const QDateTime &since,
                                                  const QDateTime &now) const
{
    if (guide.detection == PermissionGuide::Detection::afterRelaunch && lastActive && *lastActive > since)
        return PermissionFlowState::of(PermissionFlowState::Kind::needsRelaunch);
    return PermissionFlowState::waitingInSettings(withinWindow(now));
}

PermissionFlowState PermissionFlow::state(const PermissionGuide &guide, PermissionState status,
                                          const QDateTime &now) const
{
    using Kind = PermissionFlowState::Kind;
    if (status == PermissionState::granted)
        return PermissionFlowState::of(Kind::granted);
    if (std::holds_alternative<Idle>(phase))
        return PermissionFlowState::of(status == PermissionState::denied ? Kind::denied : Kind::notRequested);
    if (const auto *p = std::get_if<Prompted>(&phase)) {
        if (status == PermissionState::denied && guide.detection == PermissionGuide::Detection::callback)
            return PermissionFlowState::of(Kind::denied);
        if (guide.grant == PermissionGuide::Grant::promptThenSettings)
            return settingsState(guide, p->since, now);
        return PermissionFlowState::of(Kind::waitingForPrompt);
    }
    return settingsState(guide, std::get<InSettings>(phase).since, now);
}

} // namespace quendle
