#pragma once

#include <QAbstractButton>
#include <functional>

namespace quendle {

class AnimatedValue;

// A round icon button: one symbol on a circle, its tooltip and accessible name
// the help text. Only the circle takes clicks.
class DSIconButton : public QAbstractButton {
    Q_OBJECT
public:
    DSIconButton(const QString &symbol, const QString &help, bool destructive, double size,
                 std::function<void()> action, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    bool isDestructive() const { return m_destructive; }
    bool isHovered() const { return m_hovered; }
    QFont symbolFont() const;
    QColor symbolColor() const;
    QColor circleFill() const;
    double currentScale() const;
    double currentOpacity() const;

    QSize sizeHint() const override;

    static constexpr double pressedScale = 0.94;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    bool reduceMotion() const;

    QString m_symbol;
    bool m_destructive;
    double m_size;
    bool m_hovered = false;
    AnimatedValue *m_press;
};

} // namespace quendle
