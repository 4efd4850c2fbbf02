#pragma once

#include "WembrelCore/panel/SurfacePlan.h"

#include <functional>

class QWidget;

namespace quendle {

class EmptyState;

// A module's "is off", "stopped" or "Turn On" page: a surface-level empty
// state whose card is also a keyboard focus stop running the main action.
EmptyState *makePanelEmptyPage(const SurfacePlan::EmptyPage &page, std::function<void()> action,
                               std::function<void()> secondary = {});

// A page whose feature is not part of this build: title and a short note.
QWidget *makePanelMissingPage(const QString &symbol, const QString &title);

} // namespace quendle
