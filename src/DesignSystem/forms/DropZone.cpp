#include "DesignSystem/forms/DropZone.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DropZone::DropZone(const QString &title, const QString &caption, bool targeted, QWidget *parent)
    : QWidget(parent), m_title(title), m_caption(caption), m_targeted(targeted),
      m_progress(new AnimatedValue(targeted ? 1 : 0, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(title + QStringLiteral(", ") + caption);
    connect(m_progress, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

DropZone::~DropZone() = default;

void DropZone::setTargeted(bool targeted)
{
    if (targeted == m_targeted)
        return;
    m_targeted = targeted;
    const bool reduce = DSEnvironment::flag(this, DSEnvironment::reduceMotion);
    m_progress->setTarget(targeted ? 1 : 0, reduce ? std::nullopt : std::optional(DS::Spring{0.15, 1.0, 0, 1.0}));
}

double DropZone::targetProgress() const
{
    return m_progress->value();
}

QColor DropZone::fillColor() const
{
    return DS::mix(DS::Color::fillTertiary, DS::Color::fillSelected, targetProgress());
}

QColor DropZone::borderColor() const
{
    return DS::detail::white(0.16 + (0.5 - 0.16) * targetProgress());
}

QColor DropZone::symbolColor() const
{
    return DS::mix(DS::Color::secondary, DS::Color::primary, targetProgress());
}

QSize DropZone::sizeHint() const
{
    return {240, 140};
}

QSize DropZone::minimumSizeHint() const
{
    return {80, 80};
}

void DropZone::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor());
    p.drawPath(DS::roundedRect(frame, cornerRadius));
    QPen dash(borderColor(), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dash.setDashPattern({5, 4}); // in line widths; the line is 1 point wide
    dash.setMiterLimit(10);
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawPath(DS::roundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5));

    // The stack: symbol, title, caption, centred as a block.
    const QFont titleFont = DS::Font::titleS;
    const QFont captionFont = DS::Font::caption;
    const double side = DSSymbols::side(DS::Font::symbolHero.size);
    const double textWidth = std::max(0.0, frame.width() - 24);
    const QRectF titleBox = QFontMetricsF(titleFont).boundingRect(QRectF(0, 0, textWidth, 1e6),
                                                                  Qt::AlignHCenter | Qt::TextSingleLine, m_title);
    const QRectF captionBox = QFontMetricsF(captionFont).boundingRect(QRectF(0, 0, textWidth, 1e6),
                                                                      Qt::AlignHCenter | Qt::TextWordWrap, m_caption);
    const double total = side + spacing + titleBox.height() + spacing + captionBox.height();
    double y = frame.center().y() - total / 2;
    DSSymbols::paint(p, QRectF(frame.center().x() - side / 2, y, side, side), QStringLiteral("tray.and.arrow.down"),
                     symbolColor());
    y += side + spacing;
    p.setPen(DS::Color::primary);
    p.setFont(titleFont);
    p.drawText(QRectF(12, y, textWidth, titleBox.height()), Qt::AlignHCenter | Qt::TextSingleLine,
               QFontMetricsF(titleFont).elidedText(m_title, Qt::ElideRight, textWidth));
    y += titleBox.height() + spacing;
    p.setPen(DS::Color::secondary);
    p.setFont(captionFont);
    p.drawText(QRectF(12, y, textWidth, captionBox.height()), Qt::AlignHCenter | Qt::TextWordWrap, m_caption);
}

} // namespace quendle
