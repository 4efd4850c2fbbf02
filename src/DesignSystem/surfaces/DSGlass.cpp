#include "DesignSystem/surfaces/DSGlass.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <QVBoxLayout>

#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/notch/NotchTheme.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

bool DS::glassThemeAvailable(const QWidget *widget)
{
    return DSEnvironment::flag(widget, DSEnvironment::glassAvailable);
}

void DS::Glass::paint(QPainter &painter, const QPainterPath &shape, bool clear, const QColor &tint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(clear ? clearFill : regularFill);
    painter.drawPath(shape);
    if (tint.isValid() && tint.alpha() > 0) {
        painter.setBrush(tint);
        painter.drawPath(shape);
    }
    const QRectF box = shape.boundingRect();
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + std::min(box.height(), 120.0)));
    sheen.setColorAt(0, DS::detail::white(clear ? 0.12 : 0.09));
    sheen.setColorAt(1, DS::detail::white(0));
    painter.setBrush(sheen);
    painter.drawPath(shape);
    // The edge catches the light at the top and fades towards the bottom.
    QLinearGradient edge(box.topLeft(), box.bottomLeft());
    edge.setColorAt(0, DS::detail::white(0.30));
    edge.setColorAt(0.5, DS::detail::white(0.12));
    edge.setColorAt(1, DS::detail::white(0.08));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(edge), 1));
    painter.setClipPath(shape);
    painter.drawPath(shape);
    painter.restore();
}

DSGlass::Look DSGlass::look(const QWidget *widget)
{
    if (DSEnvironment::flag(widget, DSEnvironment::reduceTransparency))
        return Look::reducedTransparency;
    if (!DS::glassThemeAvailable(widget) || DSEnvironment::flag(widget, DSEnvironment::forceFallback))
        return Look::material;
    return Look::systemGlass;
}

void DSGlass::paint(QPainter &painter, const QPainterPath &shape, const QWidget *widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (look(widget)) {
    case Look::reducedTransparency:
        painter.setBrush(DS::Color::control);
        painter.drawPath(shape);
        break;
    case Look::systemGlass: {
        const QVariant level = DSEnvironment::value(widget, DSEnvironment::glassLevel);
        const bool clear = DSEnvironment::flag(widget, DSEnvironment::notchGlass) && level.isValid()
            && level.toInt() == int(NotchGlass::clear);
        DS::Glass::paint(painter, shape, clear);
        break;
    }
    case Look::material:
        painter.setBrush(DS::Material::ultraThin);
        painter.drawPath(shape);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(DS::detail::white(0.12), 0.5));
        painter.drawPath(shape);
        break;
    }
    painter.restore();
}

QPainterPath glassRest(const QPainterPath &shape, const QPainterPath &glass)
{
    QPainterPath s = shape;
    s.setFillRule(Qt::WindingFill);
    QPainterPath g = glass;
    g.setFillRule(Qt::WindingFill);
    return s.subtracted(g);
}

DSGlassContainer::DSGlassContainer(double spacing, QWidget *content, QWidget *parent)
    : QWidget(parent), m_spacing(spacing)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
}

DSGlassFill::DSGlassFill(const QPainterPath &shape, const std::optional<QPainterPath> &glassIn, const QColor &tint,
                         QWidget *fallback, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_glassIn(glassIn), m_tint(tint), m_fallback(fallback)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_fallback)
        layout->addWidget(m_fallback);
}

bool DSGlassFill::showsFallback() const
{
    return !DS::glassThemeAvailable(this) || DSEnvironment::flag(this, DSEnvironment::forceFallback);
}

void DSGlassFill::paintEvent(QPaintEvent *)
{
    if (m_fallback)
        m_fallback->setVisible(showsFallback());
    if (showsFallback())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_glassIn) {
        DS::Glass::paint(p, *m_glassIn, false);
        p.setBrush(DS::Material::ultraThin);
        p.drawPath(glassRest(m_shape, *m_glassIn));
    } else {
        DS::Glass::paint(p, m_shape, false);
    }
    p.setBrush(m_tint);
    p.drawPath(m_shape);
}

} // namespace quendle
