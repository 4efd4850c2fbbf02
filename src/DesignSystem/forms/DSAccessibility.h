#pragma once

#include <QWidget>

namespace quendle::DSAccessibility {

// Marks a decorative view as skipped by screen readers (no name of its own).
inline void hide(QWidget *widget)
{
    widget->setProperty("dsAccessibilityHidden", true);
    widget->setAccessibleName(QString());
}

inline bool isHidden(const QWidget *widget)
{
    return widget->property("dsAccessibilityHidden").toBool();
}

} // namespace quendle::DSAccessibility
