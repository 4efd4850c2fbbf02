#pragma once

#include <QObject>
#include <QPainterPath>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/surfaces/FrameThrottle.h"

namespace quendle {

// The hovered sample index shared by linked charts; nil when none is hovered.
class ChartCursor : public QObject {
    Q_OBJECT
public:
    explicit ChartCursor(QObject *parent = nullptr) : QObject(parent) {}
    std::optional<int> index() const { return m_index; }
    void setIndex(std::optional<int> index);

signals:
    void indexChanged();

private:
    std::optional<int> m_index;
};

// The pure geometry of a sparkline: scale, points and the monotone curve.
struct SparkGeometry {
    QList<double> values;
    double lo = 0;
    double hi = 0;
    QSizeF size;

    // The automatic scale always holds zero.
    static SparkGeometry make(const QList<double> &values, std::optional<std::pair<double, double>> range, QSizeF size);
    double y(double v) const;
    QPointF point(int i) const;
    double baseline() const;
    QPainterPath path(bool closed) const;
};

// A small line chart: one series edge to edge as a smooth curve that never
// overshoots, a gradient fill to the zero line, and a hover cursor shared
// through a ChartCursor.
class Sparkline : public QWidget {
    Q_OBJECT
public:
    Sparkline(const QList<double> &values, const QColor &tint, std::optional<std::pair<double, double>> range,
              ChartCursor *cursor, const std::optional<QString> &hoverID,
              std::function<void(std::optional<int>)> onHoverIndex, QWidget *parent = nullptr);
    ~Sparkline() override;

    // The sample under a horizontal position.
    static std::optional<int> index(double x, int count, double width);
    SparkGeometry geometry() const;
    bool isHoveredHere() const { return m_hoveredHere; }
    FrameThrottle &throttle() { return m_throttle; }
    // The spoken description: title, axis ranges and values.
    QString chartDescription(const QString &title) const;

    // Continuous hover at a position, at a time on the animation clock.
    void hoverAt(QPointF position, double now);
    void hoverEnded();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void updateAnchor();

    QList<double> m_values;
    QColor m_tint;
    std::optional<std::pair<double, double>> m_range;
    ChartCursor *m_cursor;
    std::optional<QString> m_hoverID;
    std::function<void(std::optional<int>)> m_onHoverIndex;
    FrameThrottle m_throttle;
    bool m_hoveredHere = false;
    QWidget *m_anchor = nullptr;
};

} // namespace quendle
