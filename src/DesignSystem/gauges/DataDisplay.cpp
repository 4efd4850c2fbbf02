#include "DesignSystem/gauges/DataDisplay.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMotion.h"

namespace quendle {

namespace DataDisplay {
double clamped(double value)
{
    if (std::isnan(value) || value <= 0)
        return 0;
    return std::min(value, 1.0);
}

int percent(double value)
{
    return int(std::lround(clamped(value) * 100));
}

QString spokenPercent(int percent)
{
    return QObject::tr("%1 percent").arg(percent);
}
} // namespace DataDisplay

namespace {
double lineHeight(const QFont &font)
{
    return std::ceil(QFontMetricsF(font).height());
}

double advance(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Card labels are headings to screen readers.
QAccessibleInterface *headingInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("quendle::CardLabel") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Heading);
    return nullptr;
}

// One row of a key-value list as its own accessibility element.
class KeyValueRowView : public QWidget {
public:
    KeyValueRowView(const KeyValueList::Row &row, QWidget *parent) : QWidget(parent), m_row(row)
    {
        setFixedHeight(int(KeyValueList::rowHeight()));
        setAccessibleName(row.label + QLatin1Char(' ') + row.value);
    }
    QSize sizeHint() const override
    {
        return {int(std::ceil(KeyValueList::idealWidth({m_row}))), int(KeyValueList::rowHeight())};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        KeyValueList::paintRow(p, m_row, QRectF(rect()));
    }

private:
    KeyValueList::Row m_row;
};
} // namespace

CardLabel::CardLabel(const QString &text, const std::optional<QString> &symbol, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_text(new DSLabel(text))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (symbol) {
        m_symbol = new DSSymbol(*symbol);
        m_symbol->setDSFont(DS::Font::symbolSmall);
        m_symbol->setColor(tint);
        layout->addWidget(m_symbol, 0, Qt::AlignVCenter);
    }
    m_text->setDSFont(DS::Font::headline);
    m_text->setColor(DS::Color::secondary);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
    static const bool installed = [] {
        QAccessible::installFactory(headingInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(text);
}

KeyValueList::KeyValueList(const QList<Row> &rows, QWidget *parent) : QWidget(parent), m_rows(rows)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    // Rows are told apart by position: equal labels still make two rows.
    for (const Row &row : rows) {
        auto *view = new KeyValueRowView(row, this);
        m_rowViews.append(view);
        layout->addWidget(view);
    }
}

QFont KeyValueList::labelFont()
{
    return DS::Font::body;
}

QFont KeyValueList::valueFont()
{
    // Fixed-width digits keep changing values from jittering.
    DS::FontToken token = DS::Font::headline;
    token.digits = true;
    return token;
}

double KeyValueList::rowHeight()
{
    return std::max(lineHeight(labelFont()), lineHeight(valueFont()));
}

double KeyValueList::height(int rows)
{
    return rows <= 0 ? 0 : rows * rowHeight() + (rows - 1) * spacing;
}

double KeyValueList::idealWidth(const QList<Row> &rows)
{
    double widest = 0;
    for (const Row &row : rows)
        widest = std::max(widest, advance(labelFont(), row.label) + minGap + advance(valueFont(), row.value));
    return widest;
}

KeyValueList::Line KeyValueList::line(const Row &row, const QRectF &rect)
{
    const QFontMetricsF lm(labelFont());
    const QFontMetricsF vm(valueFont());
    const double baseline = rect.top() + std::max(lm.ascent(), vm.ascent());
    const double valueWidth = std::min(vm.horizontalAdvance(row.value), rect.width());
    const double labelRoom = std::max(0.0, rect.width() - valueWidth - minGap);
    Line l;
    l.shownLabel = lm.horizontalAdvance(row.label) <= labelRoom ? row.label
                                                                 : lm.elidedText(row.label, Qt::ElideRight, labelRoom);
    l.label = QRectF(rect.left(), baseline - lm.ascent(), std::min(lm.horizontalAdvance(row.label), labelRoom),
                     lm.height());
    l.value = QRectF(rect.right() - valueWidth, baseline - vm.ascent(), valueWidth, vm.height());
    return l;
}

void KeyValueList::paintRow(QPainter &p, const Row &row, const QRectF &rect)
{
    const Line l = line(row, rect);
    p.save();
    p.setFont(labelFont());
    p.setPen(DS::Color::secondary);
    p.drawText(l.label.bottomLeft() - QPointF(0, QFontMetricsF(labelFont()).descent()), l.shownLabel);
    p.setFont(valueFont());
    p.setPen(DS::Color::primary);
    p.drawText(l.value.bottomLeft() - QPointF(0, QFontMetricsF(valueFont()).descent()), row.value);
    p.restore();
}

RingGauge::RingGauge(double value, const QString &label, const QColor &tint, double size, QWidget *parent)
    : QWidget(parent), m_value(value), m_label(label), m_tint(tint), m_size(size),
      m_arc(new AnimatedValue(DataDisplay::clamped(value), this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_arc, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setAccessibleName(label);
    setAccessibleDescription(DataDisplay::spokenPercent(DataDisplay::percent(value)));
}

void RingGauge::setValue(double value)
{
    const double from = DataDisplay::clamped(m_value);
    const double to = DataDisplay::clamped(value);
    const bool reduce = DSEnvironment::flag(this, DSEnvironment::reduceMotion);
    const bool animate = !reduce && DS::Motion::Live::animates(from, to, DS::Motion::Live::ring, m_changeRecorded);
    m_value = value;
    m_changeRecorded = true;
    if (animate)
        m_arc->setTarget(to, DS::Motion::Live::animation);
    else
        m_arc->setImmediately(to);
    setAccessibleDescription(DataDisplay::spokenPercent(DataDisplay::percent(value)));
    update();
}

double RingGauge::presentedFraction() const
{
    return m_arc->value();
}

bool RingGauge::isAnimating() const
{
    return m_arc->isAnimating();
}

QString RingGauge::percentText() const
{
    return QStringLiteral("%1%").arg(DataDisplay::percent(m_value));
}

QFont RingGauge::percentFont() const
{
    return DS::FontToken{percentSize(m_size), DS::FontToken::Weight::Bold, DS::FontToken::Design::Default, true};
}

QFont RingGauge::captionFont() const
{
    return DS::tracked(DS::Font::micro, 0.4);
}

QSize RingGauge::sizeHint() const
{
    const double w = std::max(m_size, advance(captionFont(), captionText()));
    return {int(std::ceil(w)), int(std::ceil(m_size + 2 + lineHeight(captionFont())))};
}

QRectF RingGauge::ringRect() const
{
    return {(width() - m_size) / 2, 0, m_size, m_size};
}

QRectF RingGauge::captionRect() const
{
    const double w = advance(captionFont(), captionText());
    return {(width() - w) / 2, m_size + 2, w, lineHeight(captionFont())};
}

void RingGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double lw = lineWidth();
    const QRectF circle = ringRect().adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DS::Color::track, lw, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(circle);
    const double v = presentedFraction();
    if (v > 0) {
        p.setPen(QPen(m_tint, lw, Qt::SolidLine, Qt::RoundCap));
        // From twelve o'clock, clockwise (Qt's angles run counter-clockwise, in 1/16 degree).
        p.drawArc(circle, 90 * 16, -int(std::round(v * 360 * 16)));
    }
    p.setPen(DS::Color::primary);
    p.setFont(percentFont());
    p.drawText(ringRect(), Qt::AlignCenter | Qt::TextSingleLine, percentText());
    p.setPen(DS::Color::secondary);
    p.setFont(captionFont());
    p.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, captionText());
}

LinearMeter::LinearMeter(const QString &label, double value, const std::optional<QString> &note, const QColor &tint,
                         QWidget *parent)
    : QWidget(parent), m_label(label), m_value(value), m_note(note), m_tint(tint)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(int(std::ceil(headerHeight() + spacing + barHeight)));
    setAccessibleName(note ? label + QStringLiteral(", ") + *note : label);
    setAccessibleDescription(DataDisplay::spokenPercent(DataDisplay::percent(value)));
}

QString LinearMeter::percentText() const
{
    return tr("  %1%").arg(DataDisplay::percent(m_value));
}

double LinearMeter::headerHeight() const
{
    double h = lineHeight(DS::Font::headline);
    if (m_note)
        h = std::max(h, lineHeight(DS::Font::caption));
    return h;
}

double LinearMeter::fillWidth(double value, double barWidth)
{
    return std::max(DataDisplay::clamped(value) * barWidth, 4.0);
}

QSize LinearMeter::sizeHint() const
{
    double w = advance(DS::Font::headline, m_label + percentText());
    if (m_note)
        w += 8 + advance(DS::Font::caption, *m_note);
    return {int(std::ceil(w)), int(std::ceil(headerHeight() + spacing + barHeight))};
}

QSize LinearMeter::minimumSizeHint() const
{
    return {int(std::ceil(advance(DS::Font::headline, percentText()))), sizeHint().height()};
}

QRectF LinearMeter::labelRect() const
{
    // The header lines up on the first baseline.
    const double ascent = std::max(QFontMetricsF(DS::Font::headline).ascent(),
                                   m_note ? QFontMetricsF(DS::Font::caption).ascent() : 0.0);
    const QFontMetricsF fm(DS::Font::headline);
    return {0, ascent - fm.ascent(), fm.horizontalAdvance(m_label), fm.height()};
}

QRectF LinearMeter::percentRect() const
{
    const QRectF l = labelRect();
    return {l.right(), l.top(), advance(DS::Font::headline, percentText()), l.height()};
}

QRectF LinearMeter::noteRect() const
{
    if (!m_note)
        return {};
    const double ascent = std::max(QFontMetricsF(DS::Font::headline).ascent(), QFontMetricsF(DS::Font::caption).ascent());
    const QFontMetricsF fm(DS::Font::caption);
    const double w = fm.horizontalAdvance(*m_note);
    return {width() - w, ascent - fm.ascent(), w, fm.height()};
}

QRectF LinearMeter::barRect() const
{
    return {0, headerHeight() + spacing, double(width()), barHeight};
}

QRectF LinearMeter::fillRect() const
{
    const QRectF bar = barRect();
    return {bar.left(), bar.top(), fillWidth(m_value, bar.width()), barHeight};
}

void LinearMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF hm(DS::Font::headline);
    p.setFont(DS::Font::headline);
    p.setPen(DS::Color::primary);
    const QRectF l = labelRect();
    p.drawText(QPointF(l.left(), l.top() + hm.ascent()), m_label);
    const QRectF pr = percentRect();
    p.drawText(QPointF(pr.left(), pr.top() + hm.ascent()), percentText());
    if (m_note) {
        const QRectF n = noteRect();
        p.setFont(DS::Font::caption);
        p.setPen(DS::Color::secondary);
        p.drawText(QPointF(n.left(), n.top() + QFontMetricsF(DS::Font::caption).ascent()), *m_note);
    }
    p.fillPath(DS::capsule(barRect()), DS::Color::track);
    p.fillPath(DS::capsule(fillRect()), m_tint);
}

HeatLegend::HeatLegend(const QList<QColor> &ramp, QWidget *parent) : QWidget(parent), m_ramp(ramp)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The colours are read out by the chart itself.
    DSAccessibility::hide(this);
}

double HeatLegend::textWidth(const QString &text) const
{
    return advance(DS::Font::caption, text);
}

QSize HeatLegend::sizeHint() const
{
    // "Less" and "More" with nothing between them key nothing: no colours, no legend.
    if (m_ramp.isEmpty())
        return {0, 0};
    const double n = double(m_ramp.size());
    const double w = textWidth(tr("Less")) + textWidth(tr("More")) + n * square + (n + 1) * spacing;
    return {int(std::ceil(w)), int(std::max(lineHeight(DS::Font::caption), square))};
}

QRectF HeatLegend::lessRect() const
{
    const double h = lineHeight(DS::Font::caption);
    return {0, (height() - h) / 2, textWidth(tr("Less")), h};
}

QList<QRectF> HeatLegend::squareRects() const
{
    QList<QRectF> rects;
    double x = lessRect().right() + spacing;
    for (qsizetype i = 0; i < m_ramp.size(); ++i) {
        rects.append(QRectF(x, (height() - square) / 2, square, square));
        x += square + spacing;
    }
    return rects;
}

QRectF HeatLegend::moreRect() const
{
    const QList<QRectF> squares = squareRects();
    const double x = squares.isEmpty() ? lessRect().right() + spacing : squares.last().right() + spacing;
    const double h = lineHeight(DS::Font::caption);
    return {x, (height() - h) / 2, textWidth(tr("More")), h};
}

void HeatLegend::paintEvent(QPaintEvent *)
{
    if (m_ramp.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(DS::Font::caption);
    p.setPen(DS::Color::secondary);
    p.drawText(lessRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tr("Less"));
    const QList<QRectF> squares = squareRects();
    for (qsizetype i = 0; i < squares.size(); ++i)
        p.fillPath(DS::roundedRect(squares[i], 2), m_ramp[i]);
    p.drawText(moreRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tr("More"));
}

} // namespace quendle
