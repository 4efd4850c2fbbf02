#pragma once

#include <QString>

class QWidget;

namespace quendle {

// A control that screen readers adjust with increment and decrement actions and
// read by a spoken value.
class DSAdjustable {
public:
    virtual ~DSAdjustable() = default;
    virtual void accessibilityIncrement() = 0;
    virtual void accessibilityDecrement() = 0;
    virtual QString accessibilityValue() const = 0;

    // Makes the widget (which must also be a DSAdjustable) one adjustable element.
    static void install(QWidget *widget);
    // Gives a button a spoken value of its own (a toggle's "On" or "Off").
    static void setSpokenValue(QWidget *button, const QString &value);
};

} // namespace quendle
