#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "forms/DSAdjustable.h"

namespace quendle {

class DSIconButton;
class DSLabel;

// A value shown as large text between a minus and a plus button, with an optional
// caption under it. The caller formats the value and does the stepping.
class DSStepper : public QWidget, public DSAdjustable {
    Q_OBJECT
public:
    DSStepper(const QString &value, const std::optional<QString> &caption, bool canMinus, bool canPlus,
              std::function<void()> onMinus, std::function<void()> onPlus, QWidget *parent = nullptr);

    DSIconButton *minusButton() const { return m_minus; }
    DSIconButton *plusButton() const { return m_plus; }
    DSLabel *valueText() const { return m_value; }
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
    DSLabel *m_value;
    DSLabel *m_caption = nullptr;
};

} // namespace quendle
