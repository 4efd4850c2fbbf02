#include "DesignSystem/gauges/FlowLayout.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace quendle {

FlowLayout::FlowLayout(double spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

QList<FlowLayout::Row> FlowLayout::rows(const QList<QSizeF> &sizes, double maxWidth, double spacing)
{
    QList<Row> result{Row{}};
    for (int i = 0; i < sizes.size(); ++i) {
        const double w = sizes[i].width();
        const double h = sizes[i].height();
        // A child exactly filling the width still fits.
        if (!result.last().indices.isEmpty() && result.last().width + spacing + w > maxWidth)
            result.append(Row{});
        Row &row = result.last();
        row.width += row.indices.isEmpty() ? w : spacing + w;
        row.indices.append(i);
        row.height = std::max(row.height, h);
    }
    if (result.last().indices.isEmpty())
        result.removeLast();
    return result;
}

QSizeF FlowLayout::sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> proposedWidth, double spacing)
{
    const QList<Row> built = rows(sizes, proposedWidth.value_or(std::numeric_limits<double>::infinity()), spacing);
    double height = 0;
    double widest = 0;
    for (const Row &row : built) {
        height += row.height;
        widest = std::max(widest, row.width);
    }
    if (!built.isEmpty())
        height += spacing * double(built.size() - 1);
    return {proposedWidth.value_or(widest), height};
}

QList<QRectF> FlowLayout::place(const QList<QSizeF> &sizes, const QRectF &bounds, double spacing)
{
    QList<QRectF> frames(sizes.size());
    double top = bounds.top();
    for (const Row &row : rows(sizes, bounds.width(), spacing)) {
        double x = bounds.left();
        for (int i : row.indices) {
            const QSizeF s = sizes[i];
            frames[i] = QRectF(QPointF(x, top + (row.height - s.height()) / 2), s);
            x += s.width() + spacing;
        }
        top += row.height + spacing;
    }
    return frames;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem *> FlowLayout::shownItems() const
{
    // Hidden children take no place and no gap.
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            shown.append(item);
    return shown;
}

QList<QSizeF> FlowLayout::idealSizes() const
{
    QList<QSizeF> sizes;
    for (QLayoutItem *item : shownItems())
        sizes.append(QSizeF(item->sizeHint()));
    return sizes;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const QSizeF s = sizeThatFits(idealSizes(), double(width - m.left() - m.right()), m_spacing);
    return int(std::ceil(s.height())) + m.top() + m.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QSizeF s = sizeThatFits(idealSizes(), std::nullopt, m_spacing);
    return QSize(int(std::ceil(s.width())), int(std::ceil(s.height()))).grownBy(m);
}

QSize FlowLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    return QSize(0, 0).grownBy(m);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRectF bounds = QRectF(rect).marginsRemoved(QMarginsF(contentsMargins()));
    const QList<QLayoutItem *> shown = shownItems();
    const QList<QRectF> frames = place(idealSizes(), bounds, m_spacing);
    for (int i = 0; i < shown.size(); ++i) {
        const QRectF &f = frames[i];
        shown[i]->setGeometry(QRect(QPoint(int(std::round(f.left())), int(std::round(f.top()))),
                                      QSize(int(std::round(f.width())), int(std::round(f.height())))));
    }
}

} // namespace quendle
