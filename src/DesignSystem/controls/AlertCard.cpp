#include "DesignSystem/controls/AlertCard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/controls/CountdownRing.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSResultChip.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/IconTile.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
const QString middleDot = QStringLiteral("\u00B7");

QFont eyebrowFont() { return DS::tracked(DS::Font::eyebrowAlert, 1); }

// The regular card's first line: the eyebrow in capitals and the tint, then the
// context part in the secondary colour; the context gives way first.
class EyebrowLine : public QWidget {
public:
    EyebrowLine(const QString &eyebrow, const QString &context, const QColor &tint, QWidget *parent)
        : QWidget(parent), m_eyebrow(eyebrow.toUpper()), m_context(context), m_tint(tint)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const double w = QFontMetricsF(eyebrowFont()).horizontalAdvance(m_eyebrow)
                       + QFontMetricsF(DS::Font::captionStrong).horizontalAdvance(m_context);
        const double h = std::max(QFontMetricsF(eyebrowFont()).height(), QFontMetricsF(DS::Font::captionStrong).height());
        return {int(std::ceil(w)), int(std::ceil(h))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetricsF ef(eyebrowFont());
        const QFontMetricsF cf(DS::Font::captionStrong);
        const double baseline = (height() + std::max(ef.ascent(), cf.ascent()) - std::max(ef.descent(), cf.descent())) / 2;
        const QString eyebrow = ef.elidedText(m_eyebrow, Qt::ElideRight, width());
        p.setFont(eyebrowFont());
        p.setPen(m_tint);
        p.drawText(QPointF(0, baseline), eyebrow);
        const double used = ef.horizontalAdvance(eyebrow);
        if (!m_context.isEmpty() && used < width()) {
            p.setFont(DS::Font::captionStrong);
            p.setPen(DS::Color::secondary);
            p.drawText(QPointF(used, baseline), cf.elidedText(m_context, Qt::ElideRight, width() - used));
        }
    }

private:
    QString m_eyebrow;
    QString m_context;
    QColor m_tint;
};

// The compact card's line: eyebrow, a middle dot, the headline and the count,
// on one baseline. Under lack of room the eyebrow shrinks first, then the headline.
class CompactLine : public QWidget {
public:
    CompactLine(const QString &eyebrow, const QString &headline, const std::optional<QString> &count,
                const QColor &tint, QWidget *parent)
        : QWidget(parent), m_eyebrow(eyebrow.toUpper()), m_headline(headline), m_count(count), m_tint(tint)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    struct Parts {
        double eyebrow, dot, headline, count;
    };
    Parts widths(double available) const
    {
        const double spacing = 4;
        const double dot = QFontMetricsF(DS::Font::captionStrong).horizontalAdvance(middleDot);
        const double count = m_count ? QFontMetricsF(DS::Font::captionMono).horizontalAdvance(*m_count) : 0;
        const double headline = QFontMetricsF(DS::Font::headline).horizontalAdvance(m_headline);
        const double eyebrow = QFontMetricsF(eyebrowFont()).horizontalAdvance(m_eyebrow);
        const double gaps = spacing * (m_count ? 3 : 2);
        const double rest = dot + headline + count + gaps;
        const double e = std::clamp(available - rest, 0.0, eyebrow);
        const double h = std::clamp(available - e - dot - count - gaps, 0.0, headline);
        return {e, dot, h, count};
    }
    QSize sizeHint() const override
    {
        const Parts w = widths(1e9);
        return {int(std::ceil(w.eyebrow + w.dot + w.headline + w.count + 4 * (m_count ? 3 : 2))),
                int(std::ceil(QFontMetricsF(DS::Font::headline).height()))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    QString shownEyebrow() const { return elided(eyebrowFont(), m_eyebrow, widths(width()).eyebrow); }
    QString shownHeadline() const { return elided(DS::Font::headline, m_headline, widths(width()).headline); }

protected:
    static QString elided(const QFont &font, const QString &text, double width)
    {
        if (width <= 0)
            return {};
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width + 0.5);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const Parts w = widths(width());
        const QFontMetricsF hf(DS::Font::headline);
        const double baseline = (height() + hf.ascent() - hf.descent()) / 2;
        double x = 0;
        const auto run = [&](const QFont &font, const QColor &color, const QString &text, double width) {
            if (width > 0) {
                p.setFont(font);
                p.setPen(color);
                p.drawText(QPointF(x, baseline), text);
                x += width + 4;
            }
        };
        run(eyebrowFont(), m_tint, shownEyebrow(), w.eyebrow);
        run(DS::Font::captionStrong, DS::Color::secondary, middleDot, w.dot);
        run(DS::Font::headline, DS::Color::primary, shownHeadline(), w.headline);
        if (m_count)
            run(DS::Font::captionMono, DS::Color::secondary, *m_count, w.count);
    }

private:
    QString m_eyebrow;
    QString m_headline;
    std::optional<QString> m_count;
    QColor m_tint;
};

// The close button: an xmark on a 28-point control circle, plain press style.
class CloseButton : public DSPressButton {
public:
    explicit CloseButton(QWidget *parent) : DSPressButton(DSPressStyle::of(DSPressStyle::Kind::plain, 28, false), parent)
    {
        setToolTip(QObject::tr("Close"));
        setAccessibleName(QObject::tr("Close"));
        setFixedSize(28, 28);
    }

protected:
    QSizeF labelSize() const override { return {20, 28}; }
    void paintLabel(QPainter &p, const QRectF &, const QColor &) override
    {
        const QRectF circle(0, 0, 28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::control);
        p.drawEllipse(circle);
        const double side = DSSymbols::side(11);
        DSSymbols::paint(p, QRectF(circle.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                         QStringLiteral("xmark"), DS::Color::secondary);
    }
};

// The compact card's primary: its symbol on a tinted circle.
class RoundPrimary : public DSPressButton {
public:
    RoundPrimary(const QString &symbol, const QString &title, const QColor &tint, double height, QWidget *parent)
        : DSPressButton(DSPressStyle::of(DSPressStyle::Kind::plain, height, false), parent), m_symbol(symbol),
          m_tint(tint), m_height(height)
    {
        setToolTip(title);
        setAccessibleName(title);
    }

protected:
    QSizeF labelSize() const override { return {m_height, m_height}; }
    void paintLabel(QPainter &p, const QRectF &content, const QColor &) override
    {
        const QRectF circle(content.center() - QPointF(m_height / 2, m_height / 2), QSizeF(m_height, m_height));
        p.setPen(Qt::NoPen);
        p.setBrush(DS::brighter(m_tint, extraBrightness()));
        p.drawEllipse(circle);
        const double side = DSSymbols::side(DS::Font::symbol.size);
        DSSymbols::paint(p, QRectF(circle.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), m_symbol,
                         DSPressStyle::contrastingLabel(m_tint));
    }

private:
    QString m_symbol;
    QColor m_tint;
    double m_height;
};

// A 12-point swatch with a 1-point border inside it.
class Swatch : public QWidget {
public:
    Swatch(const QColor &color, QWidget *parent) : QWidget(parent), m_color(color) { setFixedSize(12, 12); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawPath(DS::roundedRect(QRectF(rect()), 2));
        DS::strokeInside(p, QRectF(rect()), 2, 1, DS::Color::hoverStroke);
    }

private:
    QColor m_color;
};

QHBoxLayout *hbox(QWidget *owner, int spacing)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}
} // namespace

AlertCard::~AlertCard()
{
    // The ring may live in the owner; it goes with the card.
    if (m_ring && m_ring->parentWidget() != this)
        delete m_ring;
}

AlertCard::AlertCard(const AlertCardModel &model, const AlertCountdown &countdown, AlertCardSize size,
                     std::function<void()> onPrimary, std::function<void(int)> onSecondary,
                     std::function<void()> onDismiss, std::function<void(bool)> onHoverChange, QWidget *parent)
    : QWidget(parent), m_model(model), m_metrics(AlertCardMetrics::forSize(size)), m_tint(DS::hex(model.content.tintHex)),
      m_onPrimary(std::move(onPrimary)), m_onSecondary(std::move(onSecondary)), m_onDismiss(std::move(onDismiss)),
      m_onHoverChange(std::move(onHoverChange)), m_countdown(countdown)
{
    setPalette([] {
        QPalette p;
        p.setColor(QPalette::WindowText, DS::Color::primary);
        return p;
    }());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_metrics.showsButtonRow ? buildRegular() : buildCompact());
    // The card keeps its content's height; its owner decides the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(accessibilityLabel(m_model));
    installEventFilter(this);
    placeRing();
}

QString AlertCard::contextPart(const AlertCardModel &model)
{
    if (!model.content.context)
        return {};
    return QStringLiteral("  %1  %2").arg(middleDot, *model.content.context);
}

QString AlertCard::accessibilityLabel(const AlertCardModel &model)
{
    QString label = model.content.eyebrow;
    if (model.content.context)
        label += QStringLiteral(", ") + *model.content.context;
    label += QStringLiteral(". ") + model.content.headline;
    if (model.detail)
        label += QStringLiteral(". ") + *model.detail;
    if (model.detailChip)
        label += QStringLiteral(". ") + model.detailChip->text;
    return label;
}

DSLabel *AlertCard::buildCount()
{
    const auto text = m_model.countLabel();
    if (!text)
        return nullptr;
    auto *label = new DSLabel(*text);
    label->setDSFont(DS::Font::captionMono);
    label->setTabularDigits(true);
    label->setColor(DS::Color::secondary);
    label->setElide(Qt::ElideNone);
    label->setAccessibleName(tr("%1 times").arg(m_model.count()));
    return label;
}

QWidget *AlertCard::buildClose()
{
    auto *button = new CloseButton(this);
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (m_onDismiss)
            m_onDismiss();
    });
    m_close = button;
    return button;
}

QWidget *AlertCard::buildRegular()
{
    auto *root = new QWidget(this);
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    const bool hasDetailRow = m_model.detail || m_model.detailChip;
    m_topRow = new QWidget(root);
    auto *top = hbox(m_topRow, 12);
    m_tile = new IconTile(m_model.content.symbol, m_tint, m_model.content.badge, m_model.content.brand, m_metrics.tile, m_topRow);
    top->addWidget(m_tile, 0, Qt::AlignVCenter);

    m_textBlock = new QWidget(m_topRow);
    auto *text = new QVBoxLayout(m_textBlock);
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(m_model.detail ? 0 : 2);
    auto *eyebrow = new EyebrowLine(m_model.content.eyebrow, contextPart(m_model), m_tint, m_textBlock);
    text->addWidget(eyebrow);

    auto *headlineRow = new QWidget(m_textBlock);
    auto *headline = hbox(headlineRow, 4);
    m_headline = new DSLabel(m_model.content.headline, headlineRow);
    m_headline->setDSFont(DS::Font::titleS);
    headline->addWidget(m_headline, 0, Qt::AlignVCenter);
    if ((m_count = buildCount()))
        headline->addWidget(m_count, 0, Qt::AlignVCenter);
    headline->addStretch(1);
    text->addWidget(headlineRow);

    if (hasDetailRow) {
        m_detailRow = new QWidget(m_textBlock);
        auto *detail = hbox(m_detailRow, 4);
        if (m_model.detailSwatchHex)
            detail->addWidget(new Swatch(DS::hex(*m_model.detailSwatchHex), m_detailRow), 0, Qt::AlignVCenter);
        if (m_model.detail) {
            m_detail = new DSLabel(*m_model.detail, m_detailRow);
            m_detail->setDSFont(m_model.detailMono ? DS::Font::footnoteMono : DS::Font::footnote);
            m_detail->setColor(DS::Color::secondary);
            m_detail->setElide(Qt::ElideMiddle);
            detail->addWidget(m_detail, 0, Qt::AlignVCenter);
        }
        if (m_model.detailChip)
            detail->addWidget(new DSResultChip(*m_model.detailChip, m_detailRow), 0, Qt::AlignVCenter);
        detail->addStretch(1);
        text->addWidget(m_detailRow);
    }
    if (m_model.detail) {
        // Tight leading: the three lines share the tile's height. Each line box
        // is its font's height rounded down and the headline takes what is
        // left, so none is squeezed below what its glyphs need.
        auto lineBox = [](const QWidget *w) { return int(std::floor(QFontMetricsF(w->font()).height())); };
        const int eyebrowBox = int(std::floor(eyebrow->sizeHint().height() - 0.5));
        const int detailBox = std::max(lineBox(m_detail), m_detailRow->sizeHint().height() - 1);
        const QFontMetricsF headlineMetrics(m_headline->font());
        const int headlineMin = int(std::ceil(headlineMetrics.ascent() + headlineMetrics.descent() - 2));
        eyebrow->setFixedHeight(eyebrowBox);
        m_detailRow->setFixedHeight(detailBox);
        headlineRow->setFixedHeight(std::max(headlineMin, int(m_metrics.tile) - eyebrowBox - detailBox));
    }
    top->addWidget(m_textBlock, 1, Qt::AlignVCenter);
    top->addWidget(buildClose(), 0, Qt::AlignVCenter);
    if (hasDetailRow)
        m_topRow->setFixedHeight(int(m_metrics.tile));
    column->addWidget(m_topRow);

    if (!m_model.buttonTitles().isEmpty()) {
        m_buttonRow = new QWidget(root);
        auto *buttons = hbox(m_buttonRow, 8);
        const QList<AlertCardModel::Action> &secondary = m_model.secondary();
        for (int i = 0; i < secondary.size(); ++i) {
            auto *b = new DSButton(secondary[i].title, secondary[i].symbol,
                                   DSPressStyle::of(DSPressStyle::Kind::secondary, m_metrics.buttonHeight, true),
                                   [this, i] {
                                       if (m_onSecondary)
                                           m_onSecondary(i);
                                   },
                                   m_buttonRow);
            m_buttons << b;
        }
        if (m_model.primary) {
            auto *b = new DSButton(m_model.primary->title, m_model.primary->symbol,
                                   DSPressStyle::primary(m_tint, m_metrics.buttonHeight, true),
                                   [this] {
                                       if (m_onPrimary)
                                           m_onPrimary();
                                   },
                                   m_buttonRow);
            m_buttons << b;
            m_primary = b;
        }
        // Full-width buttons share the row equally.
        for (DSButton *b : std::as_const(m_buttons)) {
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            buttons->addWidget(b, 1);
        }
        column->addWidget(m_buttonRow);
    }
    return root;
}

QWidget *AlertCard::buildCompact()
{
    auto *root = new QWidget(this);
    auto *row = hbox(root, 8);
    m_tile = new IconTile(m_model.content.symbol, m_tint, m_model.content.badge, m_model.content.brand, m_metrics.tile, root);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);
    m_compactLine = new CompactLine(m_model.content.eyebrow, m_model.content.headline, m_model.countLabel(), m_tint, root);
    row->addWidget(m_compactLine, 1, Qt::AlignVCenter);
    if (m_model.primary) {
        auto *b = new RoundPrimary(m_model.primary->symbol, m_model.primary->title, m_tint, m_metrics.buttonHeight, root);
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (m_onPrimary)
                m_onPrimary();
        });
        m_primary = b;
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    row->addWidget(buildClose(), 0, Qt::AlignVCenter);
    root->setFixedHeight(int(m_metrics.contentHeight));
    return root;
}

void AlertCard::placeRing()
{
    if (!m_close)
        return;
    // The ring stands 3 points around the close button's circle (plus the stroke's
    // outer half), past the card's edge, so it lives in the card's owner when
    // there is one: the owner's padding has room for it.
    QWidget *host = parentWidget() ? parentWidget() : this;
    if (!m_ring) {
        m_ring = new CountdownRing(m_countdown, DS::detail::white(0.55), CountdownRing::standardLineWidth, host);
        m_close->installEventFilter(this);
    } else if (m_ring->parentWidget() != host) {
        m_ring->setParent(host);
    }
    const QPoint origin = m_close->mapTo(host == this ? this : host, QPoint(0, 0));
    m_ring->setGeometry(QRect(origin - QPoint(4, 4), QSize(36, 36)));
    m_ring->setVisible(isVisible() || host == this);
    m_ring->raise();
}

bool AlertCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_close && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeRing();
    if (watched == this && (event->type() == QEvent::ParentChange || event->type() == QEvent::Move
                            || event->type() == QEvent::Hide))
        placeRing();
    return QWidget::eventFilter(watched, event);
}

void AlertCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (layout())
        layout()->activate();
    placeRing();
}

void AlertCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeRing();
}

void AlertCard::setCountdown(const AlertCountdown &countdown)
{
    m_countdown = countdown;
    if (m_ring)
        m_ring->set(countdown);
}

void AlertCard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (m_ring)
        m_ring->setColor(DS::detail::white(hovered ? 0.85 : 0.55));
    if (m_primary)
        m_primary->setExtraBrightness(hovered ? 0.06 : 0);
    if (m_onHoverChange)
        m_onHoverChange(hovered);
}

void AlertCard::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void AlertCard::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

} // namespace quendle
