#pragma once

#include <QVariant>

namespace quendle::QuickToggles {

// Whether the desktop icons are shown, from the file manager's stored
// preference value of any type; an absent or unreadable value means shown.
bool desktopShown(const QVariant &stored);

} // namespace quendle::QuickToggles
