#include "DesignSystem/controls/GroupCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSMeasure.h"

namespace quendle {

QPainterPath GroupCardStyle::shape(const QRectF &rect)
{
    return DS::roundedRect(rect, DS::Radius::card);
}

void GroupCardStyle::paintBackground(QPainter &painter, const QRectF &rect, const QWidget *widget)
{
    DSThemedSurface::paint(painter, shape(rect), DS::Color::card, widget);
}

void GroupCardStyle::paintBorder(QPainter &painter, const QRectF &rect, const QWidget *widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DS::strokeInside(painter, rect, DS::Radius::card, 1, DS::resolve(DS::Color::cardStroke, widget));
    painter.restore();
}

namespace {
// The card's border, drawn over its rows.
class CardBorder : public QWidget {
public:
    explicit CardBorder(QWidget *card) : QWidget(card)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        GroupCardStyle::paintBorder(p, QRectF(rect()), this);
    }
};
} // namespace

GroupCard::GroupCard(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The card is as tall as its rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_border = new CardBorder(this);
}

void GroupCard::addRow(QWidget *row)
{
    m_layout->addWidget(row);
    m_border->raise();
}

void GroupCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_border->setGeometry(rect());
    m_border->raise();
}

bool GroupCard::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        update();
    return QWidget::event(event);
}

void GroupCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    GroupCardStyle::paintBackground(p, QRectF(rect()), this);
}

GroupRow::GroupRow(double height, QWidget *content, QWidget *parent)
    : QWidget(parent), m_height(height), m_content(content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    setMinimumHeight(int(std::ceil(height)));
    // As tall as its content, at least `height`; extra room in the card is not shared out.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    DSEnvironment::set(this, DSEnvironment::hovered, false);
}

QSize GroupRow::sizeHint() const
{
    QSize s = QWidget::sizeHint();
    return {s.width(), std::max(s.height(), int(std::ceil(m_height)))};
}

QSize GroupRow::minimumSizeHint() const
{
    QSize s = QWidget::minimumSizeHint();
    return {s.width(), std::max(s.height(), int(std::ceil(m_height)))};
}

void GroupRow::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    DSEnvironment::set(this, DSEnvironment::hovered, hovered);
    update();
}

void GroupRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void GroupRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void GroupRow::paintEvent(QPaintEvent *)
{
    if (!m_hovered)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tint;
    tint.addRect(QRectF(rect()));
    // The tint of the first and last rows is cut at the card's rounded corners.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *card = qobject_cast<GroupCard *>(w)) {
            const QPointF offset = mapFrom(card, QPoint(0, 0));
            tint = tint.intersected(GroupCardStyle::shape(QRectF(card->rect())).translated(offset));
            break;
        }
    }
    p.fillPath(tint, DS::Color::rowHover);
}

RowSeparator::RowSeparator(double inset, QWidget *parent) : QWidget(parent), m_inset(inset)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RowSeparator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRectF(m_inset, 0, std::max(0.0, width() - m_inset), 1), DS::Color::separator);
}

} // namespace quendle
