#include "DesignSystem/controls/EmptyState.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

namespace quendle {

namespace {
// A symbol centred on a filled shape (a rounded square or a circle).
class SymbolPlate : public QWidget {
public:
    SymbolPlate(const QString &symbol, double side, double radius, const QFont &font, QWidget *parent)
        : QWidget(parent), m_symbol(symbol), m_radius(radius), m_font(font)
    {
        setFixedSize(QSize(qRound(side), qRound(side)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::control);
        p.drawPath(DS::roundedRect(QRectF(rect()), m_radius));
        const double s = DSSymbols::side(DS::designSize(m_font));
        DSSymbols::paint(p, QRectF(QRectF(rect()).center() - QPointF(s / 2, s / 2), QSizeF(s, s)), m_symbol,
                         DS::Color::secondary);
    }

private:
    QString m_symbol;
    double m_radius;
    QFont m_font;
};

// Wrapped text of at most `lines` lines in a font and colour.
class WrappedText : public QWidget {
public:
    WrappedText(const QString &text, const QFont &font, const QColor &color, int lines, Qt::Alignment align,
                double maxWidth, QWidget *parent)
        : QWidget(parent), m_text(text), m_color(color), m_lines(lines), m_align(align), m_maxWidth(maxWidth)
    {
        setFont(font);
        setAccessibleName(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const QFontMetricsF fm(font());
        const QRectF r = fm.boundingRect(QRectF(0, 0, std::min<double>(w, m_maxWidth), 1e6),
                                         int(m_align) | Qt::TextWordWrap, m_text);
        return int(std::ceil(std::min(r.height(), fm.lineSpacing() * m_lines)));
    }
    QSize sizeHint() const override
    {
        const double w = std::min(m_maxWidth, QFontMetricsF(font()).horizontalAdvance(m_text) + 1);
        return {int(std::ceil(w)), heightForWidth(int(std::ceil(w)))};
    }
    QSize minimumSizeHint() const override { return {40, int(QFontMetricsF(font()).height())}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(m_color);
        p.setClipRect(rect());
        p.drawText(QRectF(rect()), int(m_align) | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
    QColor m_color;
    int m_lines;
    Qt::Alignment m_align;
    double m_maxWidth;
};

DSLabel *label(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *l = new DSLabel(text, parent);
    l->setDSFont(font);
    l->setColor(color);
    return l;
}
} // namespace

EmptyState::EmptyState(const QString &symbol, const QString &title, const std::optional<QString> &message,
                       std::optional<Action> action, std::optional<Action> secondary,
                       const std::optional<QString> &done, Level level, QWidget *parent)
    : QWidget(parent), m_level(level)
{
    switch (level) {
    case Level::inline_: buildInline(title, message); break;
    case Level::section: buildSection(symbol, title, message, action); break;
    case Level::surface: buildSurface(symbol, title, message, action, secondary, done); break;
    }
    QStringList spoken{title};
    if (message)
        spoken << *message;
    setAccessibleName(level == Level::inline_ ? message.value_or(title) : spoken.join(QStringLiteral(", ")));
}

void EmptyState::buildInline(const QString &title, const std::optional<QString> &message)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = label(message.value_or(title), DS::Font::caption, DS::Color::tertiaryText, this);
    layout->addWidget(m_title);
    layout->addStretch(1);
}

void EmptyState::buildSection(const QString &symbol, const QString &title, const std::optional<QString> &message,
                              const std::optional<Action> &action)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolPlate(symbol, DS::Size::tileRow, DS::Radius::control, DS::Font::symbol, this), 0,
                   Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = label(title, DS::Font::headline, DS::Color::primary, this);
    texts->addWidget(m_title);
    if (message)
        texts->addWidget(new WrappedText(*message, DS::Font::caption, DS::Color::secondary, 2, Qt::AlignLeft, 1e6, this));
    row->addLayout(texts, 0);
    row->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (action) {
        auto *b = new DSButton(action->title, std::nullopt, DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false),
                               action->run, this);
        m_buttons << b;
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    setMinimumHeight(64);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void EmptyState::buildSurface(const QString &symbol, const QString &title, const std::optional<QString> &message,
                              const std::optional<Action> &action, const std::optional<Action> &secondary,
                              const std::optional<QString> &done)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolPlate(symbol, DS::Size::tile, DS::Size::tile / 2, DS::Font::symbolLarge, this), 0,
                      Qt::AlignHCenter);
    m_title = label(title, DS::Font::titleS, DS::Color::primary, this);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    if (message)
        column->addWidget(new WrappedText(*message, DS::Font::caption, DS::Color::secondary, 1000, Qt::AlignHCenter,
                                          360, this),
                          0, Qt::AlignHCenter);
    if (action) {
        auto *buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 4, 0, 0);
        buttons->setSpacing(8);
        if (done) {
            auto *doneRow = new QWidget(this);
            auto *l = new QHBoxLayout(doneRow);
            l->setContentsMargins(8, 0, 8, 0);
            l->setSpacing(5);
            auto *check = new DSSymbol(QStringLiteral("checkmark.circle.fill"), doneRow);
            check->setDSFont(DS::Font::headline);
            check->setColor(DS::Color::ok);
            l->addWidget(check);
            l->addWidget(label(*done, DS::Font::headline, DS::Color::ok, doneRow));
            m_done = doneRow;
            buttons->addWidget(doneRow);
        } else if (secondary) {
            auto *b = new DSButton(secondary->title, std::nullopt,
                                   DSPressStyle::of(DSPressStyle::Kind::secondary, 28, false), secondary->run, this);
            m_buttons << b;
            buttons->addWidget(b);
        }
        auto *main = new DSButton(action->title, std::nullopt, DSPressStyle::primary(DS::Color::accentFill, 28, false),
                                  action->run, this);
        m_buttons << main;
        buttons->addWidget(main);
        column->addLayout(buttons);
        column->setAlignment(buttons, Qt::AlignHCenter);
    }
    column->addStretch(1);
    setMinimumHeight(int(DS::Size::emptyState));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

bool EmptyState::event(QEvent *event)
{
    if (event->type() == DSEnvironment::changedEvent())
        update();
    return QWidget::event(event);
}

void EmptyState::paintEvent(QPaintEvent *)
{
    if (m_level != Level::section)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(DS::resolve(DS::Color::card, this));
    p.drawPath(DS::roundedRect(r, 12));
    DS::strokeInside(p, r, 12, 1, DS::resolve(DS::Color::cardStroke, this));
}

namespace {
// The clear button: an xmark.circle.fill without fill or press effect.
class ClearButton : public QAbstractButton {
public:
    explicit ClearButton(QWidget *parent) : QAbstractButton(parent)
    {
        setToolTip(QObject::tr("Clear search"));
        setAccessibleName(QObject::tr("Clear search"));
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        const int s = int(std::ceil(DSSymbols::side(DS::Font::body.size)));
        setFixedSize(s, s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        DSSymbols::paint(p, QRectF(rect()), QStringLiteral("xmark.circle.fill"), DS::Color::tertiaryText);
    }
};
} // namespace

DSSearchField::DSSearchField(const QString &prompt, const QString &text, double height, bool autofocus,
                             QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(text, this)), m_clear(new ClearButton(this)), m_autofocus(autofocus)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    auto *glass = new DSSymbol(QStringLiteral("magnifyingglass"), this);
    glass->setDSFont(DS::Font::symbol);
    glass->setColor(DS::Color::tertiaryText);
    row->addWidget(glass, 0, Qt::AlignVCenter);
    m_edit->setPlaceholderText(prompt);
    m_edit->setFrame(false);
    m_edit->setFont(DS::Font::body);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, DS::Color::primary);
    pal.setColor(QPalette::PlaceholderText, DS::Color::tertiaryText);
    m_edit->setPalette(pal);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1, Qt::AlignVCenter);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    m_clear->setVisible(!text.isEmpty());
    connect(static_cast<QAbstractButton *>(m_clear), &QAbstractButton::clicked, this, [this] { m_edit->clear(); });
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_clear->setVisible(!t.isEmpty());
        emit textChanged(t);
    });
    setFixedHeight(int(std::round(height)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(prompt);
}

QString DSSearchField::text() const
{
    return m_edit->text();
}

void DSSearchField::setText(const QString &text)
{
    if (text != m_edit->text())
        m_edit->setText(text);
}

QWidget *DSSearchField::clearButton() const
{
    return m_clear;
}

void DSSearchField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_autofocus && !m_shownOnce)
        m_edit->setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
}

bool DSSearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void DSSearchField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::fillTertiary);
    p.drawPath(DS::roundedRect(r, DS::Radius::field));
    DS::strokeInside(p, r, DS::Radius::field, 1,
                     m_focused ? DS::detail::white(0.35) : DS::resolve(DS::Color::cardStroke, this));
}

} // namespace quendle
