#include "Wembrel/stepaway/KeepAwakeForAway.h"

#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "WembrelCore/keepawake/KeepAwakeMode.h"

namespace quendle {

void KeepAwakeForAway::setAwayHolding(bool on)
{
    m_module.setAwayHolding(on);
}
void KeepAwakeForAway::setStepAwayLid(bool on)
{
    m_module.setStepAwayLid(on);
}
void KeepAwakeForAway::setOnWorkDone(std::function<void()> handler)
{
    QObject::disconnect(m_workDone);
    if (handler)
        m_workDone = QObject::connect(&m_module, &KeepAwakeModule::workFinished, &m_module, std::move(handler));
}
bool KeepAwakeForAway::running() const
{
    return m_module.isRunning();
}

AwayRestore::State KeepAwakeForAway::snapshot() const
{
    AwayRestore::State state;
    state.autoEnabled = m_module.autoEnabled();
    state.manualOn = m_module.session().has_value();
    state.closedLidOn = closedLidMode();
    return state;
}

bool KeepAwakeForAway::ruleHolding() const { return m_module.ruleHolding(); }
std::optional<QString> KeepAwakeForAway::holderName() const { return m_module.holderName(); }
bool KeepAwakeForAway::closedLidMode() const { return m_module.leaseWanted() || m_module.stay().has_value(); }
ThermalLevel KeepAwakeForAway::thermal() const { return m_module.thermal(); }
void KeepAwakeForAway::setAuto(bool on) { m_module.setAuto(on, false); }
void KeepAwakeForAway::endStay(const QString &reason) { m_module.endStay(reason); }
void KeepAwakeForAway::stopManual() { m_module.stopSession(); }
void KeepAwakeForAway::startIndefinite(const QDateTime &now) { m_module.startSession(KeepAwakeMode::indefinite(), now); }
void KeepAwakeForAway::stopAll() { m_module.stopAll(); }

} // namespace quendle
