#pragma once

#include <QGraphicsEffect>
#include <QPointer>
#include <QTransform>

#include <optional>

namespace quendle {

class AnimatedValue;
namespace DS {
struct Spring;
}

// How a view that the notch shows arrives: from a start look (faded, blurred,
// scaled about its top centre, lifted) to its own look, along a spring on the
// shared animation clock, optionally after a delay. It draws without touching
// layout and removes itself once the view has arrived.
class NotchEntranceEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    struct Look {
        double blur = 0;   // radius, points
        double scale = 1;  // about the top centre
        double offsetY = 0;
    };

    // Installs the effect on the widget, drawn at the start look until `delay`
    // seconds have passed on the clock, then moving to the identity along the spring.
    static NotchEntranceEffect *start(QWidget *widget, const Look &from, const DS::Spring &spring, double delay = 0);
    // The way out: from the widget's own look to `to`, then the widget is deleted.
    static NotchEntranceEffect *depart(QWidget *widget, const Look &to, const DS::Spring &spring);

    ~NotchEntranceEffect() override;

    // 0 at the start look, 1 arrived.
    double progress() const;
    double opacity() const;
    double blur() const;
    double scale() const;
    double offsetY() const;

    // Where a view of this source rectangle is drawn now (scale and offset).
    QTransform transform(const QRectF &source) const;

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    NotchEntranceEffect(const Look &from, QObject *parent);
    void advanced(double value);

    Look m_from;
    QPointer<AnimatedValue> m_progress;
    QWidget *m_target = nullptr;
    bool m_departing = false;
};

} // namespace quendle
