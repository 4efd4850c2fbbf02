#pragma once

#include <QAbstractButton>

#include "DesignSystem/controls/DSPressStyle.h"

namespace quendle {

class AnimatedValue;

// A button drawn in a press style: its fill, border and label colour by kind,
// brightening under the pointer, shrinking and dimming while pressed, dimmed when
// disabled. Subclasses draw the label; a `card` button may hold child widgets.
class DSPressButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DSPressButton(const DSPressStyle &style, QWidget *parent = nullptr);

    const DSPressStyle &pressStyle() const { return m_style; }
    void setPressStyle(const DSPressStyle &style);
    bool isHovered() const { return m_hovered; }
    // What is drawn now: scale, opacity and the fill under the current hover.
    double currentScale() const;
    double currentOpacity() const;
    QColor currentFill() const;
    // A brightness added by the owner (the alert card brightens its primary while hovered).
    void setExtraBrightness(double amount);
    double extraBrightness() const { return m_extraBrightness; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The label's own size and drawing, inside the padded frame.
    virtual QSizeF labelSize() const { return {}; }
    virtual void paintLabel(QPainter &, const QRectF &, const QColor &) {}

    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void pressedChanged(bool down);
    bool reduceMotion() const;

    DSPressStyle m_style;
    bool m_hovered = false;
    double m_extraBrightness = 0;
    AnimatedValue *m_hover;
    AnimatedValue *m_press;
};

} // namespace quendle
