#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSAdjustable.h"

namespace quendle {

class AnimatedValue;
class DSIconButton;
class DSLabel;

// The stepper's value: a new text rolls in from below while the old one leaves
// upward, on the shared animation clock (one roll at a time; a new one replaces it).
class RollingLabel : public DSLabel {
    Q_OBJECT
public:
    explicit RollingLabel(const QString &text, QWidget *parent = nullptr);

    void rollTo(const QString &text);
    bool isRolling() const;
    QString previousText() const { return m_previous; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_previous;
    AnimatedValue *m_progress;
};

// A value shown as large text between a minus and a plus button, with an optional
// caption under it. The caller formats the value and does the stepping.
class DSStepper : public QWidget, public DSAdjustable {
    Q_OBJECT
public:
    DSStepper(const QString &value, const std::optional<QString> &caption, bool canMinus, bool canPlus,
              std::function<void()> onMinus, std::function<void()> onPlus, QWidget *parent = nullptr);

    DSIconButton *minusButton() const { return m_minus; }
    DSIconButton *plusButton() const { return m_plus; }
    RollingLabel *valueText() const { return m_value; }
    // The owner's updates: a changed value rolls its digits.
    void setValue(const QString &value);
    void setCanMinus(bool can);
    void setCanPlus(bool can);
    DSLabel *captionText() const { return m_caption; }
    QWidget *valueColumn() const { return m_column; }

    // Screen readers adjust it without looking at canMinus / canPlus.
    void accessibilityIncrement() override;
    void accessibilityDecrement() override;
    QString accessibilityValue() const override;

    static constexpr double spacing = 8;
    static constexpr double columnMinWidth = 56;
    static constexpr double buttonSize = 28;

private:
    std::function<void()> m_onMinus;
    std::function<void()> m_onPlus;
    DSIconButton *m_minus;
    DSIconButton *m_plus;
    QWidget *m_column;
    RollingLabel *m_value;
    DSLabel *m_caption = nullptr;
};

} // namespace quendle
