#include "Wembrel/ears/EarGlyphs.h"

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/gauges/LevelBars.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/ears/EarsLook.h"
#include "Wembrel/window/NotchVisibility.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quendle {

namespace {

// An even pace over a duration, as the design system's timed springs do it.
DS::Spring earGlyphTimed(double seconds)
{
    return DS::Spring{std::max(seconds, 0.01), 1.0, 0, 1.0};
}

bool earGlyphReduceMotion(const QWidget *w)
{
    return DSEnvironment::value(w, DSEnvironment::reduceMotion).toBool();
}

} // namespace

bool EarSnapshot::rendering(const QWidget *widget)
{
    return DSEnvironment::value(widget, environmentKey).toBool();
}

// --- LyricMarquee ---

LyricMarquee::LyricMarquee(const QString &line, double seconds, QWidget *parent)
    : QWidget(parent), m_line(line), m_seconds(seconds), m_offset(new AnimatedValue(0, this)),
      m_swap(new AnimatedValue(1, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_offset, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_swap, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

double LyricMarquee::offset() const { return m_offset->value(); }
double LyricMarquee::targetOffset() const { return m_offset->target(); }

QSize LyricMarquee::sizeHint() const
{
    const QFontMetricsF fm(DS::Font::ear.font());
    return {int(std::ceil(fm.horizontalAdvance(m_line))), int(std::ceil(fm.height()))};
}

void LyricMarquee::showEvent(QShowEvent *)
{
    if (m_measured)
        return;
    // The box is measured once, when the marquee comes on screen; the first line takes it without a swap.
    m_measured = true;
    m_boxWidth = width();
    m_shown = m_line;
    m_textWidth = QFontMetricsF(DS::Font::ear.font()).horizontalAdvance(m_shown);
    tryScroll();
}

void LyricMarquee::setLine(const QString &line, double seconds)
{
    m_seconds = seconds;
    if (line == m_line)
        return;
    m_line = line;
    if (!m_measured)
        return;
    m_offset->setImmediately(0);
    m_leaving = m_shown;
    m_shown = line;
    m_swap->setImmediately(0);
    m_swap->setTargetLinear(1, 0.22);
    m_textWidth = QFontMetricsF(DS::Font::ear.font()).horizontalAdvance(m_shown);
    tryScroll();
    update();
}

void LyricMarquee::tryScroll()
{
    const auto scroll = EarsLook::marqueeScroll(m_textWidth, m_boxWidth, m_seconds, EarSnapshot::rendering(this));
    if (scroll)
        m_offset->setTarget(scroll->offset, earGlyphTimed(scroll->duration), scroll->delay);
}

void LyricMarquee::paintEvent(QPaintEvent *)
{
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(DS::Font::ear.font());
        const double swap = m_swap->value();
        const QRectF box(0, 0, width(), height());
        if (swap < 1 && !m_leaving.isEmpty()) {
            p.setOpacity(1 - swap);
            p.setPen(DS::Color::primary);
            p.drawText(box.translated(0, -4 * swap), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_leaving);
        }
        p.setOpacity(swap);
        p.setPen(DS::Color::primary);
        p.drawText(box.translated(m_offset->value(), 4 * (1 - swap)).adjusted(0, 0, 4000, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown);
        // Fade in over the first 6 % and out over the last 8 % of the box.
        p.setOpacity(1);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, width(), 0);
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(0.06, Qt::black);
        fade.setColorAt(0.92, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        p.fillRect(box, fade);
    }
    QPainter(this).drawImage(QPointF(0, 0), layer);
}

// --- ChargeGlyph ---

ChargeGlyph::ChargeGlyph(int percent, ChargeState state, QWidget *parent)
    : QWidget(parent), m_percent(percent), m_state(state), m_level(new AnimatedValue(0, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_level, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setAccessibleName(EarsLook::chargeLabel(percent));
}

double ChargeGlyph::level() const { return m_level->value(); }

void ChargeGlyph::set(int percent, ChargeState state)
{
    // The fill was set when the glyph came on screen; colour and label follow at once.
    m_percent = percent;
    m_state = state;
    setAccessibleName(EarsLook::chargeLabel(percent));
    update();
}

QSize ChargeGlyph::sizeHint() const
{
    const int side = int(std::ceil(DSSymbols::side(DS::Font::symbol.size)));
    return {side, side};
}

void ChargeGlyph::showEvent(QShowEvent *)
{
    if (m_started)
        return;
    m_started = true;
    const double target = EarsLook::chargeTarget(m_percent);
    if (EarSnapshot::rendering(this) || earGlyphReduceMotion(this))
        m_level->setImmediately(target);
    else
        m_level->setTarget(target, DS::Spring{0.9, 1.0, 0, 1.0}, 0.15);
}

void ChargeGlyph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = DSSymbols::side(DS::Font::symbol.size);
    const QRectF symbol((width() - side) / 2, (height() - side) / 2, side, side);
    p.save();
    p.setClipRect(QRectF(symbol.left(), symbol.top(), EarsLook::chargeMaskShare(m_level->value()) * side, side));
    // Our icon set's full battery is an outline, so the fill is the body's inside, drawn solid.
    p.setPen(Qt::NoPen);
    p.setBrush(EarsLook::chargeFill(m_percent, m_state));
    p.drawRoundedRect(QRectF(symbol.left() + side * 0.1, symbol.top() + side * 0.32, side * 0.72, side * 0.36), 1.5, 1.5);
    p.restore();
    DSSymbols::paint(p, symbol, QStringLiteral("battery.0percent"), DS::Color::primary);
    if (EarsLook::chargeShowsBolt(m_state)) {
        const double small = DSSymbols::side(DS::Font::symbolSmall.size) * 0.8;
        const QRectF bolt(symbol.center().x() - small / 2 - 2, symbol.center().y() - small / 2, small, small);
        DSSymbols::paint(p, bolt, QStringLiteral("bolt.fill"), DS::Color::onAccent);
    }
}

// --- BudsLevels ---

namespace {

double budsItemWidth(const BudsSymbols::Item &item, bool icons)
{
    const double side = DSSymbols::side(DS::Font::symbolSmall.size);
    const QFontMetricsF fm(DS::Font::ear.font());
    return side + 2 + (icons ? side + 2 : 0) + fm.horizontalAdvance(QString::number(item.level));
}

QList<BudsSymbols::Item> budsFormItems(const QList<BudsSymbols::Item> &items, int form)
{
    if (form < 2)
        return items;
    QList<BudsSymbols::Item> out;
    for (const auto &i : items)
        if (i.name != u"case")
            out.append(i);
    return out;
}

} // namespace

BudsLevels::BudsLevels(const AccessoryBatteryReading &reading, const QString &model, QWidget *parent)
    : QWidget(parent), m_reading(reading), m_model(model)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One element for assistive technology, its parts read as one label.
    setAccessibleName(BudsSymbols::spokenLabel(BudsSymbols::items(reading, model)));
}

double BudsLevels::formWidth(const AccessoryBatteryReading &reading, const QString &model, int form)
{
    const auto items = budsFormItems(BudsSymbols::items(reading, model), form);
    double w = 0;
    for (const auto &item : items)
        w += budsItemWidth(item, form == 0);
    if (items.size() > 1)
        w += 8 * (items.size() - 1);
    return w;
}

int BudsLevels::form() const
{
    for (int f = 0; f < 2; ++f)
        if (formWidth(m_reading, m_model, f) <= width() + 0.5)
            return f;
    return 2;
}

QSize BudsLevels::sizeHint() const
{
    return {int(std::ceil(formWidth(m_reading, m_model, 0))), int(std::ceil(QFontMetricsF(DS::Font::ear.font()).height()))};
}

QSize BudsLevels::minimumSizeHint() const
{
    return {int(std::ceil(formWidth(m_reading, m_model, 2))), sizeHint().height()};
}

void BudsLevels::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int f = form();
    const double side = DSSymbols::side(DS::Font::symbolSmall.size);
    double x = 0;
    const double cy = height() / 2.0;
    p.setFont(DS::Font::ear.font());
    for (const auto &item : budsFormItems(BudsSymbols::items(m_reading, m_model), f)) {
        const QColor color = BudsSymbols::rowColor(item.level);
        DSSymbols::paint(p, QRectF(x, cy - side / 2, side, side), item.symbol, color);
        x += side + 2;
        if (f == 0) {
            DSSymbols::paint(p, QRectF(x, cy - side / 2, side, side), BudsSymbols::batterySymbol(item.level), color);
            x += side + 2;
        }
        const QString number = QString::number(item.level);
        const double w = QFontMetricsF(p.font()).horizontalAdvance(number);
        p.setPen(color);
        p.drawText(QRectF(x, 0, w + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, number);
        x += w + 8;
    }
}

// --- HoldRing ---

HoldRing::HoldRing(double seconds, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_seconds(seconds), m_tint(tint), m_filled(new AnimatedValue(0, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(16, 16);
    DSAccessibility::hide(this);
    connect(m_filled, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

double HoldRing::filled() const { return m_filled->value(); }

void HoldRing::showEvent(QShowEvent *)
{
    if (m_started)
        return;
    m_started = true;
    if (EarSnapshot::rendering(this))
        m_filled->setImmediately(EarsLook::holdRingSnapshotFill);
    else
        m_filled->setTargetLinear(1, std::max(m_seconds, 0.0));
}

void HoldRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(0, 0, 16, 16).adjusted(1.1, 1.1, -1.1, -1.1);
    QPen track(DS::withOpacity(Qt::white, 0.2), 2.2, Qt::SolidLine, Qt::FlatCap);
    p.setPen(track);
    p.drawEllipse(ring);
    const double filled = m_filled->value();
    if (filled > 0) {
        p.setPen(QPen(m_tint, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(ring, 90 * 16, -int(std::round(filled * 360 * 16)));
    }
}

// --- AnimatedBars ---

AnimatedBars::AnimatedBars(const QColor &color, QWidget *parent)
    : QWidget(parent), m_color(color), m_bars(new LevelBars(color, false, false, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bars);
    NotchVisibility &visibility = NotchVisibility::shared();
    connect(&visibility, &NotchVisibility::notchVisibleChanged, this, &AnimatedBars::reconcile);
    connect(&visibility, &NotchVisibility::screensAwakeChanged, this, &AnimatedBars::reconcile);
    reconcile();
}

bool AnimatedBars::isAnimating() const { return m_bars->isAnimating(); }

QSize AnimatedBars::sizeHint() const { return m_bars->sizeHint(); }

bool AnimatedBars::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent() || event->type() == QEvent::ParentChange)
        reconcile();
    return QWidget::event(event);
}

void AnimatedBars::reconcile()
{
    const QVariant preview = DSEnvironment::value(this, previewKey);
    if (preview.isValid()) {
        m_bars->apply(m_color, preview.toBool(), false);
        return;
    }
    const NotchVisibility &visibility = NotchVisibility::shared();
    m_bars->apply(m_color, visibility.notchVisible() && visibility.screensAwake() && !EarSnapshot::rendering(this),
                  false);
}

} // namespace quendle
