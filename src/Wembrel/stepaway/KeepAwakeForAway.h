#pragma once

#include "Wembrel/stepaway/AwayKeepAwake.h"

#include <QMetaObject>

namespace quendle {

class KeepAwakeModule;

// The keep-awake module as Step away sees it.
class KeepAwakeForAway : public AwayKeepAwake {
public:
    explicit KeepAwakeForAway(KeepAwakeModule &module) : m_module(module) {}

    void setAwayHolding(bool on) override;
    void setStepAwayLid(bool on) override;
    void setOnWorkDone(std::function<void()> handler) override;
    bool running() const override;
    AwayRestore::State snapshot() const override;
    bool ruleHolding() const override;
    std::optional<QString> holderName() const override;
    bool closedLidMode() const override;
    ThermalLevel thermal() const override;
    void setAuto(bool on) override;
    void endStay(const QString &reason) override;
    void stopManual() override;
    void startIndefinite(const QDateTime &now) override;
    void stopAll() override;

private:
    KeepAwakeModule &m_module;
    QMetaObject::Connection m_workDone;
};

} // namespace quendle
