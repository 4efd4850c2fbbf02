#pragma once

#include "WembrelCore/keepawake/StepAwayRecords.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

enum class ThermalLevel : int;

// What the Step away controller needs of the keep-awake module: its hold while
// away, the lid override, its state to restore later and the operations that
// restore it. The keep-awake module implements it.
class AwayKeepAwake {
public:
    virtual ~AwayKeepAwake() = default;

    // The keep-awake hold of an away period.
    virtual void setAwayHolding(bool on) = 0;
    // While away the lid follows "sleep when the work is done".
    virtual void setStepAwayLid(bool on) = 0;
    // Called when the automatic rules let go because the work is done.
    virtual void setOnWorkDone(std::function<void()> handler) = 0;

    virtual bool running() const = 0;
    virtual AwayRestore::State snapshot() const = 0;
    // The automatic rules hold the machine awake for work right now.
    virtual bool ruleHolding() const = 0;
    // The name of the work that holds it, when known.
    virtual std::optional<QString> holderName() const = 0;
    // A closed-lid lease or a stay-awake hold is on.
    virtual bool closedLidMode() const = 0;
    virtual ThermalLevel thermal() const = 0;

    virtual void setAuto(bool on) = 0;
    virtual void endStay(const QString &reason) = 0;
    virtual void stopManual() = 0;
    virtual void startIndefinite(const QDateTime &now) = 0;
    virtual void stopAll() = 0;
};

} // namespace quendle
