#pragma once

#include <functional>
#include <optional>

#include "DesignSystem/controls/DSPressButton.h"

namespace quendle {

// A text button with an optional symbol before the title, in a press style.
// The title is also its tooltip and its accessible name.
class DSButton : public DSPressButton {
    Q_OBJECT
public:
    DSButton(const QString &title, const std::optional<QString> &systemImage, const DSPressStyle &style,
             std::function<void()> action, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    std::optional<QString> systemImage() const { return m_symbol; }
    // The label's parts inside the button, for layout checks.
    QRectF symbolRect() const;
    QRectF titleRect() const;

    static constexpr double labelSpacing = 5;

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter &painter, const QRectF &content, const QColor &color) override;

private:
    double symbolSide() const;

    QString m_title;
    std::optional<QString> m_symbol;
};

} // namespace quendle
