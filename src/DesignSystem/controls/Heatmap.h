#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/surfaces/FrameThrottle.h"

namespace quendle {

// A week as 7 rows (days) by 24 columns (hours) of small squares coloured by level,
// with day labels on the left and hour labels below. Hover selects a square; the
// selection belongs to the caller (selectionChanged tells it).
class Heatmap : public QWidget {
    Q_OBJECT
public:
    struct Cell {
        int day = 0;
        int hour = 0;
        int level = 0;
        friend bool operator==(const Cell &, const Cell &) = default;
    };
    struct Layer {
        int id = 0;
        QColor color;
        QPainterPath path;
    };

    Heatmap(const QList<Cell> &cells, const QList<QColor> &ramp, const QStringList &dayLabels,
            std::optional<Cell> selection, const QString &hoverID, QWidget *parent = nullptr);
    ~Heatmap() override;

    static constexpr double cell = 10;
    static constexpr double pitch = 12;
    static constexpr double dayColumn = 32;
    static constexpr double height = 7 * pitch + 14 + 4;

    std::optional<Cell> selection() const { return m_selection; }
    void setSelection(const std::optional<Cell> &selection);
    // The colour layers: one path per palette entry, full then dimmed.
    static QList<Layer> layers(const QList<Cell> &cells, const QList<QColor> &ramp,
                               const std::optional<Cell> &selection);
    // The grid's origin inside the view.
    QPointF gridOrigin() const { return {dayColumn, 0}; }
    FrameThrottle &throttle() { return m_throttle; }

    // Hover at a position in the grid's coordinates, at a time on the animation clock.
    void hoverAt(QPointF gridPosition, double now);
    void hoverEnded();

    QSize sizeHint() const override;

signals:
    void selectionChanged(const std::optional<Heatmap::Cell> &selection);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void updateAnchor();

    QList<Cell> m_cells;
    QList<QColor> m_ramp;
    QStringList m_dayLabels;
    std::optional<Cell> m_selection;
    QString m_hoverID;
    FrameThrottle m_throttle;
    QWidget *m_anchor;
};

} // namespace quendle
