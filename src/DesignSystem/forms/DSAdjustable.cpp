#include "DesignSystem/forms/DSAdjustable.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace quendle {

namespace {
class AdjustableAccessible : public QAccessibleWidget {
public:
    AdjustableAccessible(QWidget *widget, DSAdjustable *adjustable)
        : QAccessibleWidget(widget, QAccessible::Slider), m_adjustable(adjustable)
    {
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            m_adjustable->accessibilityIncrement();
        else if (name == QAccessibleActionInterface::decreaseAction())
            m_adjustable->accessibilityDecrement();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return m_adjustable->accessibilityValue();
        return QAccessibleWidget::text(t);
    }

    // One element: the parts inside are not read on their own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }

private:
    DSAdjustable *m_adjustable;
};

// A button that speaks a value of its own ("On", "Off").
class ValuedButtonAccessible : public QAccessibleWidget {
public:
    explicit ValuedButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->property("dsAccessibleValue").toString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto *button = static_cast<QAbstractButton *>(widget());
        s.checkable = button->isCheckable();
        s.checked = button->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::pressAction())
            static_cast<QAbstractButton *>(widget())->click();
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && widget->property("dsAccessibleValue").isValid())
        return new ValuedButtonAccessible(button);
    if (!widget->property("dsAdjustable").toBool())
        return nullptr;
    auto *adjustable = dynamic_cast<DSAdjustable *>(widget);
    return adjustable ? new AdjustableAccessible(widget, adjustable) : nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

void DSAdjustable::install(QWidget *widget)
{
    installFactory();
    widget->setProperty("dsAdjustable", true);
}

void DSAdjustable::setSpokenValue(QWidget *button, const QString &value)
{
    installFactory();
    button->setProperty("dsAccessibleValue", value);
}

} // namespace quendle
