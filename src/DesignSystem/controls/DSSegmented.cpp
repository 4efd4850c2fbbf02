#include "DesignSystem/controls/DSSegmented.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

namespace {
constexpr double inset = 2;
} // namespace

DSSegmentedSegment::DSSegmentedSegment(const QString &title, bool prominent, double height, QWidget *parent)
    : QAbstractButton(parent), m_prominent(prominent), m_height(height)
{
    setText(title);
    setCheckable(true);
    setFont(prominent ? DS::Font::headline : DS::Font::captionStrong);
    setFixedHeight(int(std::lround(height)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize DSSegmentedSegment::sizeHint() const
{
    const double padding = m_prominent ? 12 : 10;
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()) + 2 * padding)), int(std::lround(m_height))};
}

QColor DSSegmentedSegment::textColor() const
{
    if (isOn())
        return m_prominent ? DS::Color::onAccent : DS::Color::primary;
    double opacity = 0.6;
    if (m_hovered)
        opacity = 0.85;
    else if (DSEnvironment::flag(this, DSEnvironment::notchGlass))
        opacity = 0.8;
    return DS::withOpacity(DS::Color::primary, opacity);
}

void DSSegmentedSegment::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The selected look is the control's sliding highlight; hover only shows off it.
    if (!isOn() && m_hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::fillTertiary);
        p.drawPath(DS::capsule(QRectF(rect())));
    }
    p.setPen(textColor());
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void DSSegmentedSegment::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DSSegmentedSegment::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

bool DSSegmentedSegment::hitButton(const QPoint &pos) const
{
    return DS::capsule(QRectF(rect())).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

DSSegmented::DSSegmented(const QList<Item> &items, const QVariant &selection, Style style, QWidget *parent)
    : QWidget(parent), m_items(items), m_selection(selection), m_style(style), m_left(new AnimatedValue(0, this)),
      m_width(new AnimatedValue(0, this))
{
    const double h = controlHeight();
    setFixedHeight(int(h));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Sections"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(inset), int(inset), int(inset), int(inset));
    layout->setSpacing(0);
    for (const Item &item : m_items) {
        auto *segment = new DSSegmentedSegment(item.title, style == Style::prominent, h - 2 * inset);
        const QVariant value = item.value;
        connect(segment, &QAbstractButton::clicked, this, [this, value] {
            if (value == m_selection)
                return;
            setSelection(value);
            emit selectionChanged(value);
        });
        layout->addWidget(segment);
        m_segments.append(segment);
    }
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(m_items[i].value == m_selection);
    connect(m_left, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_width, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

DSSegmented::~DSSegmented() = default;

QSize DSSegmented::sizeHint() const
{
    int width = int(2 * inset);
    for (const DSSegmentedSegment *segment : m_segments)
        width += segment->sizeHint().width();
    return {width, int(controlHeight())};
}

int DSSegmented::selectedIndex() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].value == m_selection)
            return i;
    }
    return -1;
}

void DSSegmented::setSelection(const QVariant &value)
{
    m_selection = value;
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(m_items[i].value == m_selection);
    moveHighlight(m_placed && isVisible());
    update();
}

QRectF DSSegmented::highlightRect() const
{
    if (selectedIndex() < 0)
        return {};
    return {m_left->value(), inset, m_width->value(), controlHeight() - 2 * inset};
}

void DSSegmented::moveHighlight(bool animated)
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    const QRect target = m_segments[index]->geometry();
    // A freshly selected highlight after none starts where it lands.
    if (!animated || m_width->value() <= 0) {
        m_left->setImmediately(target.x());
        m_width->setImmediately(target.width());
        return;
    }
    if (DSEnvironment::flag(this, DSEnvironment::reduceMotion)) {
        m_left->setTargetLinear(target.x(), 0.15);
        m_width->setTargetLinear(target.width(), 0.15);
    } else {
        const DS::Spring spring{0.24 / DS::Motion::debugSpeed, 1.0, 0, 1.0};
        m_left->setTarget(target.x(), spring);
        m_width->setTarget(target.width(), spring);
    }
}

void DSSegmented::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (layout())
        layout()->activate();
    moveHighlight(false);
}

void DSSegmented::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (layout())
        layout()->activate();
    moveHighlight(false);
    m_placed = true;
}

void DSSegmented::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::fillTertiary);
    p.drawPath(DS::capsule(QRectF(rect())));
    const QRectF highlight = highlightRect();
    if (highlight.isEmpty())
        return;
    if (m_style == Style::prominent) {
        // A soft shadow, 1 point down, about 2 points of blur.
        for (int i = 2; i >= 0; --i) {
            p.setBrush(QColor(0, 0, 0, int(255 * 0.25 / 3)));
            p.drawPath(DS::capsule(highlight.translated(0, 1).adjusted(-i * 0.7, -i * 0.7, i * 0.7, i * 0.7)));
        }
    }
    p.setBrush(m_style == Style::prominent ? DS::Color::accentFill : DS::Color::fillSelected);
    p.drawPath(DS::capsule(highlight));
}

} // namespace quendle
