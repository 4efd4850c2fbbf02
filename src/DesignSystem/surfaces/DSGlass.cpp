#include "surfaces/DSGlass.h"

#include <QPainter>
#include <QVBoxLayout>

#include "tokens/DSColor.h"
#include "tokens/DSEnvironment.h"

namespace quendle {

bool DS::glassThemeAvailable()
{
    return false;
}

DSGlass::Look DSGlass::look(const QWidget *widget)
{
    if (DSEnvironment::flag(widget, DSEnvironment::reduceTransparency))
        return Look::reducedTransparency;
    if (!DS::glassThemeAvailable() || DSEnvironment::flag(widget, DSEnvironment::forceFallback))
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
    case Look::material:
    case Look::systemGlass:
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
    return !DS::glassThemeAvailable() || DSEnvironment::flag(this, DSEnvironment::forceFallback);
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
        p.setBrush(DS::Material::ultraThin);
        p.drawPath(glassRest(m_shape, *m_glassIn));
    }
    p.setBrush(m_tint);
    p.drawPath(m_shape);
}

} // namespace quendle
