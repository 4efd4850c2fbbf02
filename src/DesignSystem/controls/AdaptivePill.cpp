#include "DesignSystem/controls/AdaptivePill.h"

#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
constexpr double spacing = 4;
} // namespace

AdaptivePill::AdaptivePill(const AdaptiveFlatLayout::Pill &pill, const std::optional<QString> &title,
                           std::function<void()> action, QWidget *parent)
    : DSPressButton(DSPressStyle::of(DSPressStyle::Kind::chip, height, false), parent),
      m_title(title.value_or(pill.title())),
      m_chevron(pill.kind == AdaptiveFlatLayout::Pill::Kind::more ? QStringLiteral("chevron.down")
                                                                  : QStringLiteral("chevron.up"))
{
    setAccessibleName(pill.spoken());
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSizeF AdaptivePill::labelSize() const
{
    return {QFontMetricsF(font()).horizontalAdvance(m_title) + spacing + DSSymbols::side(DS::Font::symbolSmall.size),
            height};
}

void AdaptivePill::paintLabel(QPainter &painter, const QRectF &content, const QColor &color)
{
    const double side = DSSymbols::side(DS::Font::symbolSmall.size);
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(m_title);
    const double left = content.left() + std::max(0.0, (content.width() - textWidth - spacing - side) / 2);
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(QRectF(left, content.top(), textWidth + 1, content.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_title);
    DSSymbols::paint(painter, QRectF(left + textWidth + spacing, content.center().y() - side / 2, side, side),
                     m_chevron, color);
}

AdaptivePillNote::AdaptivePillNote(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setFont(DS::Font::caption);
    setFixedHeight(int(AdaptivePill::height));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QSize AdaptivePillNote::sizeHint() const
{
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text))), int(AdaptivePill::height)};
}

void AdaptivePillNote::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(DS::Color::secondary);
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine,
               QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, width()));
}

AdaptiveGroupToggle::AdaptiveGroupToggle(const QString &name, int count, bool open, TextOverflowMode mode,
                                         std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent), m_chevron(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.up"))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(spacing));
    auto *chevron = new DSSymbol(m_chevron, this);
    chevron->setDSFont(DS::Font::symbolSmall);
    chevron->setColor(DS::Color::secondary);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    m_name = new DSTruncatingText(name, mode, DS::Font::captionStrong, std::nullopt, std::nullopt, this);
    m_name->setColor(DS::Color::secondary);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_name, 0, Qt::AlignVCenter);
    auto *countLabel = new DSLabel(QStringLiteral("\u00B7 %1").arg(count), this);
    countLabel->setDSFont(DS::Font::caption);
    countLabel->setColor(DS::Color::secondary);
    countLabel->setElide(Qt::ElideNone);
    countLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    countLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_count = countLabel;
    row->addWidget(countLabel, 0, Qt::AlignVCenter);
    setFixedHeight(24);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(AdaptiveGroupText::spoken(name, count, open));
    DS::setHeader(this);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

} // namespace quendle
