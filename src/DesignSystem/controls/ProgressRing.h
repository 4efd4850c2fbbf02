#pragma once

#include <QWidget>

namespace quendle {

// A circular progress gauge: a track, an arc from twelve o'clock clockwise, and an
// optional centre view. Read out as a whole percentage.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    ProgressRing(double value, const QColor &tint, double size, QWidget *center = nullptr, QWidget *parent = nullptr);

    void setValue(double value);
    double value() const { return m_value; }
    // The value held to 0...1 (an infinite value by its sign).
    static double clamped(double value);
    static double lineWidth(double size);
    // "43 percent" for 0.426.
    static QString spokenValue(double value);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_value;
    QColor m_tint;
    double m_size;
};

} // namespace quendle
