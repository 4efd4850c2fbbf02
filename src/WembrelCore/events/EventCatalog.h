#pragma once

#include "WembrelCore/events/EventKindSpec.h"

namespace quendle::EventCatalog {

// The generic row, for kinds the table does not list.
inline constexpr double genericDuration = 6;
inline constexpr double genericCoalesce = 5;
inline constexpr double genericRateLimit = 30;

// The defaults of a kind; the returned id is always the kind asked for.
EventKindSpec spec(const QString &kind);

} // namespace quendle::EventCatalog
