#include "DesignSystem/forms/DSOneLineHelp.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
// The question mark in the help's font, plain, in the secondary label colour.
class InfoButton : public QAbstractButton {
public:
    explicit InfoButton(QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            p.setOpacity(0.7);
        DSSymbols::paint(p, QRectF(rect()), QStringLiteral("questionmark.circle"), DS::Chrome::secondaryLabel());
    }
};
} // namespace

DSOneLineHelp::DSOneLineHelp(const QString &text, const QColor &color, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color), m_button(new InfoButton(this))
{
    setFont(DS::Chrome::Font::footnote());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
    m_button->setToolTip(text);
    m_button->setAccessibleName(tr("More about this setting"));
    m_button->hide();
    connect(m_button, &QAbstractButton::clicked, this, &DSOneLineHelp::openPopover);
}

void DSOneLineHelp::setColor(const QColor &color)
{
    m_color = color;
    update();
}

double DSOneLineHelp::textWidth() const
{
    return QFontMetricsF(font()).horizontalAdvance(m_text);
}

double DSOneLineHelp::buttonSide() const
{
    return std::ceil(DSSymbols::side(DS::designSize(font())));
}

bool DSOneLineHelp::fits() const
{
    return std::ceil(textWidth()) <= width();
}

QString DSOneLineHelp::shownText() const
{
    if (fits())
        return m_text;
    return QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, std::max(0.0, width() - spacing - buttonSide()));
}

QSize DSOneLineHelp::sizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(textWidth())), int(std::ceil(std::max(fm.height(), buttonSide())))};
}

QSize DSOneLineHelp::minimumSizeHint() const
{
    return {int(buttonSide() + spacing + 24), sizeHint().height()};
}

void DSOneLineHelp::layoutButton()
{
    const bool needed = !fits();
    if (needed) {
        const double side = buttonSide();
        const double textRight = QFontMetricsF(font()).horizontalAdvance(shownText());
        m_button->setGeometry(int(std::ceil(textRight + spacing)), int((height() - side) / 2), int(side), int(side));
    }
    m_button->setVisible(needed);
}

void DSOneLineHelp::resizeEvent(QResizeEvent *)
{
    layoutButton();
}

void DSOneLineHelp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color);
    p.setFont(font());
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

void DSOneLineHelp::openPopover()
{
    if (m_popover)
        return;
    auto *popover = new QWidget(this, Qt::Popup);
    popover->setObjectName(QStringLiteral("oneLineHelpPopover"));
    auto *layout = new QVBoxLayout(popover);
    const int pad = int(popoverPadding);
    layout->setContentsMargins(pad, pad, pad, pad);
    auto *whole = new DSWrappingText(m_text, DS::Chrome::Font::help(), DS::Chrome::label(), Qt::AlignLeft, popover);
    whole->setFixedWidth(int(popoverTextWidth));
    whole->setFixedHeight(whole->heightForWidth(int(popoverTextWidth)));
    layout->addWidget(whole);
    QPalette palette = popover->palette();
    palette.setColor(QPalette::Window, DS::Chrome::group());
    popover->setPalette(palette);
    popover->setAutoFillBackground(true);
    popover->installEventFilter(this);
    popover->adjustSize();
    // Opens below the button, centred on it.
    const QPoint below = m_button->mapToGlobal(QPoint(m_button->width() / 2, m_button->height()));
    popover->move(below.x() - popover->width() / 2, below.y() + 4);
    m_popover = popover;
    m_showing = true;
    popover->show();
}

bool DSOneLineHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popover && event->type() == QEvent::Hide) {
        m_showing = false;
        m_popover->deleteLater();
        m_popover = nullptr;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quendle
