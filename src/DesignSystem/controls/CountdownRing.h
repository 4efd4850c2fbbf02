#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>

#include "WembrelCore/events/AlertCountdown.h"

namespace quendle {

// A thin ring that empties with an alert countdown: full at the start, empty at the
// deadline, still while paused or without a deadline. It redraws on the shared
// animation clock only while it drains, and never takes clicks.
class CountdownRing : public QWidget {
    Q_OBJECT
public:
    CountdownRing(const AlertCountdown &countdown, const QColor &color, double lineWidth, QWidget *parent = nullptr);
    ~CountdownRing() override;

    // Applies a countdown; an equal one changes nothing, so a running drain goes on.
    void set(const AlertCountdown &countdown);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // The time source (the wall clock unless a test or preview pins it).
    void setNow(std::function<QDateTime()> now);
    double fraction() const;
    bool isDraining() const { return m_draining; }

    static constexpr double standardLineWidth = 2;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void updateDrain();

    AlertCountdown m_countdown;
    QColor m_color;
    double m_lineWidth;
    std::function<QDateTime()> m_now;
    bool m_draining = false;
};

} // namespace quendle
