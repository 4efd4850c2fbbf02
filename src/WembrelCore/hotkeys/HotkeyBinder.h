#pragma once

#include "WembrelCore/hotkeys/KeyCombo.h"

#include <QString>

#include <functional>

namespace quendle {

// Registers global hot keys under ids; the hot-key centre implements it and
// tests use a fake. Binding an id again replaces its previous key; a handler
// may unbind its own id while it runs.
class HotkeyBinder {
public:
    virtual ~HotkeyBinder() = default;
    virtual void bind(const QString &id, const KeyCombo &combo, std::function<void()> handler) = 0;
    // Nothing happens when the id is not bound.
    virtual void unbind(const QString &id) = 0;
};

} // namespace quendle
