#pragma once

#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"

namespace quendle {

// What holds the machine awake, as the keep-awake panel lists it.
namespace KeepAwakeHolders {

struct RunningApp {
    QString id;
    QString name;
    friend bool operator==(const RunningApp &, const RunningApp &) = default;
};

QList<KeepAwakeHolder> rows(const KeepAwakeInputs &inputs, const QList<Workload> &workloads,
                            const QList<RunningApp> &runningApps, const KeepAwakeRules &rules, bool onPower,
                            bool externalDisplay, const QDateTime &now, const KeepAwakeRecap::ClockText &clock);

} // namespace KeepAwakeHolders

} // namespace quendle
