#include "DesignSystem/controls/Heatmap.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
QHash<int, Heatmap::Cell> lookup(const QList<Heatmap::Cell> &cells)
{
    QHash<int, Heatmap::Cell> byKey;
    for (const Heatmap::Cell &c : cells)
        byKey.insert(c.day * 100 + c.hour, c);
    return byKey;
}
} // namespace

Heatmap::Heatmap(const QList<Cell> &cells, const QList<QColor> &ramp, const QStringList &dayLabels,
                 std::optional<Cell> selection, const QString &hoverID, QWidget *parent)
    : QWidget(parent), m_cells(cells), m_ramp(ramp), m_dayLabels(dayLabels), m_selection(selection),
      m_hoverID(hoverID), m_anchor(new QWidget(this))
{
    setMouseTracking(true);
    setFixedHeight(int(height));
    m_anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_anchor->hide();
    connect(&HoverCardCenter::shared(), &HoverCardCenter::shownIDChanged, this, &Heatmap::updateAnchor);
    updateAnchor();
}

Heatmap::~Heatmap()
{
    HoverCardCenter::shared().withdrawAnchor(m_hoverID, m_anchor);
}

QSize Heatmap::sizeHint() const
{
    return {int(dayColumn + 24 * pitch), int(height)};
}

void Heatmap::setSelection(const std::optional<Cell> &selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    updateAnchor();
    update();
    emit selectionChanged(m_selection);
}

QList<Heatmap::Layer> Heatmap::layers(const QList<Cell> &cells, const QList<QColor> &ramp,
                                      const std::optional<Cell> &selection)
{
    QList<QColor> palette{DS::Color::heatEmpty};
    palette += ramp;
    const int P = int(palette.size());
    QList<QPainterPath> paths(2 * P);
    const auto byKey = lookup(cells);
    for (int d = 0; d < 7; ++d) {
        for (int h = 0; h < 24; ++h) {
            int k = 0;
            const auto it = byKey.constFind(d * 100 + h);
            if (it != byKey.constEnd() && it->level != 0 && !ramp.isEmpty())
                k = std::min(std::max(it->level, 0), int(ramp.size()) - 1) + 1;
            if (selection && d != selection->day && h != selection->hour)
                k += P;
            paths[k].addRoundedRect(QRectF(h * pitch, d * pitch, cell, cell), 2, 2);
        }
    }
    QList<Layer> result;
    for (int i = 0; i < 2 * P; ++i)
        result << Layer{i, i < P ? palette[i] : DS::withOpacity(palette[i - P], 0.55), paths[i]};
    return result;
}

void Heatmap::hoverAt(QPointF gridPosition, double now)
{
    if (!m_throttle.accept(now))
        return;
    const int hour = int(gridPosition.x() / pitch);
    const int day = int(gridPosition.y() / pitch);
    std::optional<Cell> candidate;
    if (gridPosition.x() >= 0 && gridPosition.y() >= 0 && hour < 24 && day < 7) {
        const auto byKey = lookup(m_cells);
        candidate = byKey.value(day * 100 + hour, Cell{day, hour, 0});
    }
    if (candidate == m_selection)
        return;
    setSelection(candidate);
}

void Heatmap::hoverEnded()
{
    m_selection.reset();
    updateAnchor();
    update();
    emit selectionChanged(m_selection);
}

void Heatmap::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF grid = event->position() - gridOrigin();
    if (grid.x() < 0 || grid.y() < 0 || grid.x() >= 24 * pitch || grid.y() >= 7 * pitch)
        return;
    hoverAt(grid, AnimationClock::shared().now());
}

void Heatmap::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hoverEnded();
}

void Heatmap::updateAnchor()
{
    if (!m_selection) {
        m_anchor->hide();
        HoverCardCenter::shared().withdrawAnchor(m_hoverID, m_anchor);
        return;
    }
    m_anchor->setGeometry(QRect(int(dayColumn + m_selection->hour * pitch), int(m_selection->day * pitch), int(cell),
                                int(cell)));
    m_anchor->show();
    HoverCardCenter::shared().publishAnchor(m_hoverID, m_anchor);
}

void Heatmap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(DS::Font::micro);
    p.setPen(DS::Color::tertiaryText);
    for (int d = 0; d < 7; ++d)
        p.drawText(QRectF(0, d * pitch, dayColumn, pitch), Qt::AlignLeft | Qt::AlignVCenter, m_dayLabels.value(d));
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(dayColumn + i * 6 * pitch, 7 * pitch + 4, 6 * pitch, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::asprintf("%02d:00", i * 6));
    p.translate(gridOrigin());
    p.setPen(Qt::NoPen);
    for (const Layer &layer : layers(m_cells, m_ramp, m_selection))
        p.fillPath(layer.path, layer.color);
    if (m_selection) {
        const QRectF r = QRectF(m_selection->hour * pitch, m_selection->day * pitch, cell, cell).adjusted(-1.5, -1.5, 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRoundedRect(r, 3, 3);
    }
}

} // namespace quendle
