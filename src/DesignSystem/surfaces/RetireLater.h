#pragma once

#include <QWidget>

namespace quendle {

// Takes rebuilt-away content out of view and out of its parent at once, and
// deletes it once the event that led here is over: one of its buttons may be
// running its own click.
inline void retireLater(QWidget *old)
{
    if (!old)
        return;
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}

} // namespace quendle
