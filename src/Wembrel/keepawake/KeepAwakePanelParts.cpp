#include "Wembrel/keepawake/KeepAwakePanelParts.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quendle {

using namespace Qt::Literals::StringLiterals;

QColor keepAwakeColor(KeepAwakeTint tint)
{
    switch (tint) {
    case KeepAwakeTint::primary:
        return DS::Color::primary;
    case KeepAwakeTint::secondary:
        return DS::Color::secondary;
    case KeepAwakeTint::tertiary:
        return DS::Color::tertiaryText;
    case KeepAwakeTint::ok:
        return DS::Color::ok;
    case KeepAwakeTint::warn:
        return DS::Color::warn;
    case KeepAwakeTint::caution:
        return DS::Color::caution;
    case KeepAwakeTint::error:
        return DS::Color::error;
    case KeepAwakeTint::sleep:
        return DS::Color::sleep;
    case KeepAwakeTint::info:
        return DS::Color::info;
    case KeepAwakeTint::idleDot:
        return DS::Color::idleDot;
    case KeepAwakeTint::control:
        return DS::Color::control;
    case KeepAwakeTint::fillTertiary:
        return DS::Color::fillTertiary;
    case KeepAwakeTint::track:
        return DS::Color::track;
    }
    return DS::Color::primary;
}

KeepAwakeCard::KeepAwakeCard(bool stroke, QWidget *parent) : QWidget(parent), m_stroke(stroke)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

void KeepAwakeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    DSThemedSurface::paint(painter, DS::roundedRect(r, DS::Radius::card), DS::Color::card, this);
    if (m_stroke)
        DS::strokeInside(painter, r, DS::Radius::card, 1, DS::Color::cardStroke.black);
}

DSLabel *makeEyebrow(const QString &text, QWidget *parent)
{
    auto *label = new DSLabel(text.toUpper(), parent);
    label->setDSFont(DS::tracked(DS::Font::eyebrow.font(), 0.4));
    label->setColor(DS::Color::secondary);
    label->setAccessibleName(text);
    return label;
}

KeepAwakeWrapText::KeepAwakeWrapText(const QString &text, const QFont &font, const QColor &color, int lines,
                                     QWidget *parent)
    : QWidget(parent), m_text(text), m_font(font), m_color(color), m_lines(lines)
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void KeepAwakeWrapText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QFontMetricsF metrics(m_font);
    const QRectF box(0, 0, width(), std::min<double>(height(), metrics.lineSpacing() * m_lines));
    painter.setClipRect(box);
    painter.drawText(box, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, m_text);
}

// --- StatePill ---

StatePill::StatePill(const QString &text, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_text(text), m_tint(tint)
{
    setFixedHeight(18);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize StatePill::sizeHint() const
{
    const QFontMetricsF metrics(DS::Font::badge.font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text) + 16)), 18);
}

void StatePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_tint;
    fill.setAlphaF(float(m_tint.alphaF() * 0.14));
    painter.fillPath(DS::capsule(QRectF(rect())), fill);
    painter.setFont(DS::Font::badge.font());
    painter.setPen(m_tint);
    painter.drawText(QRectF(rect()).adjusted(8, 0, -8, 0), Qt::AlignCenter, m_text);
}

// --- KeepAwakeHeroChip ---

KeepAwakeHeroChip::KeepAwakeHeroChip(const KeepAwakePanelLook::Chip &chip, QWidget *parent)
    : QWidget(parent), m_chip(chip)
{
    setFixedHeight(24);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(chip.text);
}

QSize KeepAwakeHeroChip::sizeHint() const
{
    const QFontMetricsF metrics(DS::Font::captionStrong.font());
    const double symbol = DSSymbols::side(DS::Font::symbolSmall.size);
    return QSize(int(std::ceil(10 + symbol + 4 + DS::tabularWidth(metrics, m_chip.text) + 10)), 24);
}

void KeepAwakeHeroChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(DS::capsule(QRectF(rect())), DS::Color::control);
    const QColor tint = keepAwakeColor(m_chip.tint);
    const double symbol = DSSymbols::side(DS::Font::symbolSmall.size);
    DSSymbols::paint(painter, QRectF(10, (height() - symbol) / 2, symbol, symbol), m_chip.symbol, tint);
    painter.setFont(DS::Font::captionStrong.font());
    painter.setPen(tint);
    DS::drawTabular(painter, QRectF(10 + symbol + 4, 0, width() - (10 + symbol + 4) - 8, height()), m_chip.text);
}

// --- KeepAwakeFlow ---

KeepAwakeFlow::KeepAwakeFlow(int active, const QSet<int> &done, const QColor &tint, QWidget *parent)
    : QWidget(parent), m_active(active), m_done(done), m_tint(tint)
{
    setFixedHeight(46);
    setAccessibleName(KeepAwakePanelLook::flowSpokenLabel(active));
}

QSize KeepAwakeFlow::sizeHint() const
{
    return QSize(4 * 92 + 8 + 3 * 16, 46);
}

void KeepAwakeFlow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto steps = KeepAwakePanelLook::flowSteps(m_active, m_done);
    const double inner = width() - 8;
    const double connector = std::max(0.0, (inner - 4 * 92) / 3);
    double x = 4;
    for (int i = 0; i < steps.size(); ++i) {
        const auto &step = steps[i];
        const QColor fg = step.active ? m_tint : step.done ? DS::Color::primary : DS::Color::tertiaryText;
        const QRectF box(x + (92 - 28) / 2.0, 0, 28, 28);
        QColor fill = DS::Color::fillTertiary;
        if (step.active) {
            fill = m_tint;
            fill.setAlphaF(0.16f);
        } else if (step.done) {
            fill = DS::Color::control;
        }
        painter.fillPath(DS::roundedRect(box, DS::Radius::control), fill);
        if (step.active)
            DS::strokeInside(painter, box, DS::Radius::control, 1.5, m_tint);
        const double side = DSSymbols::side(DS::Font::symbol.size);
        DSSymbols::paint(painter, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side), step.symbol, fg);
        painter.setFont(DS::Font::micro.font());
        painter.setPen(fg);
        painter.drawText(QRectF(x, 32, 92, 14), Qt::AlignCenter, step.label);
        x += 92;
        if (i < steps.size() - 1) {
            painter.fillRect(QRectF(x, 14 - 0.75, connector, 1.5),
                             KeepAwakePanelLook::connectorTinted(i, m_active) ? m_tint : DS::Color::track);
            x += connector;
        }
    }
}

// --- HolderRow ---

namespace {

// The holder's symbol sits on a small rounded control fill.
class HolderRowTile : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(DS::roundedRect(QRectF(rect()), 8), DS::Color::control);
    }
};

} // namespace

HolderRow::HolderRow(const KeepAwakeHolder &holder, int focusRow, std::function<void(KeepAwakeHolder::Stop)> stop,
                     PanelFocusState &focus, QWidget *parent)
    : QWidget(parent), m_holder(holder)
{
    setFixedHeight(44);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(12);

    auto *tile = new HolderRowTile(this);
    tile->setFixedSize(32, 32);
    auto *tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    auto *symbol = new DSSymbol(holder.symbol, tile);
    symbol->setDSFont(DS::Font::symbol.font());
    symbol->setColor(DS::Color::secondary);
    tileLayout->addWidget(symbol, 0, Qt::AlignCenter);
    row->addWidget(tile);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *name = new DSLabel(holder.name, this);
    name->setDSFont(DS::Font::headline.font());
    name->setColor(DS::Color::primary);
    auto *sub = new DSLabel(holder.sub, this);
    sub->setDSFont(DS::Font::footnote.font());
    sub->setColor(DS::Color::secondary);
    texts->addStretch();
    texts->addWidget(name);
    texts->addWidget(sub);
    texts->addStretch();
    row->addLayout(texts, 1);
    row->addSpacing(8);
    row->addWidget(new StatePill(holder.state, keepAwakeColor(KeepAwakePanelLook::holderTint(holder.tone)), this));

    if (holder.stop) {
        const KeepAwakeHolder::Stop kind = *holder.stop;
        auto press = [stop, kind] {
            if (stop)
                stop(kind);
        };
        m_stopButton = new DSButton(u"Stop"_s, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false),
                                    press, this);
        new PanelFocusable(m_stopButton, u"keepAwake.stop."_s + holder.id, HomeCanvas::Slot{0, focusRow, 1, 1}, 12,
                           u"Stop "_s + holder.name, PanelFocusable::Actions{press, {}, {}, {}}, focus);
        row->addWidget(m_stopButton);
    }
}

} // namespace quendle
