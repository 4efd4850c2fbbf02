#pragma once

#include "WembrelCore/events/AlertCardPlan.h"

#include <QList>

#include <utility>

namespace quendle {

// Adds alert cards as the card plan words them, one per kind of card, to the
// snapshot catalogue (once).
void registerEventSnapshots();

// The plans those cards show, by entry name.
QList<std::pair<QString, AlertCardPlan>> eventSnapshotPlans();

} // namespace quendle
