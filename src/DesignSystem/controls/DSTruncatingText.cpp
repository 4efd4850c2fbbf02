#include "DesignSystem/controls/DSTruncatingText.h"

#include <QDir>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace quendle {

DSTruncatingText::DSTruncatingText(const QString &text, TextOverflowMode mode, const QFont &font,
                                   const std::optional<QString> &help, const std::optional<QString> &home,
                                   QWidget *parent)
    : QWidget(parent), m_text(text), m_mode(mode), m_help(help)
{
    setFont(font);
    // Only paths are shortened against a home folder; without one, the user's own.
    if (mode == TextOverflowMode::path)
        m_home = home.value_or(systemHome());
    m_candidates = TextOverflow::candidates(m_text, m_mode, m_home);
    setAccessibleName(help.value_or(text));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateTooltip();
}

QString DSTruncatingText::systemHome()
{
    static const QString home = QDir::homePath();
    return home;
}

DSTruncatingText::Choice DSTruncatingText::choose() const
{
    const QFontMetricsF fm(font());
    const double available = width();
    for (int i = 0; i < m_candidates.size(); ++i) {
        if (fm.horizontalAdvance(m_candidates[i]) <= available)
            return {m_candidates[i], i > 0};
    }
    // Nothing fits: the text system cuts the shortest form.
    const QString last = m_candidates.isEmpty() ? m_text : m_candidates.last();
    const Qt::TextElideMode side = m_mode == TextOverflowMode::prose ? Qt::ElideRight : Qt::ElideMiddle;
    return {fm.elidedText(last, side, available), true};
}

QString DSTruncatingText::shownText() const
{
    return choose().text;
}

bool DSTruncatingText::isShortened() const
{
    return choose().shortened;
}

void DSTruncatingText::updateTooltip()
{
    const bool shortened = isShortened();
    if (shortened || m_help)
        setToolTip(m_help.value_or(m_text));
    else
        setToolTip(QString());
}

void DSTruncatingText::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize DSTruncatingText::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QString widest = m_candidates.isEmpty() ? m_text : m_candidates.first();
    return {int(std::ceil(fm.horizontalAdvance(widest))), int(std::ceil(fm.height()))};
}

QSize DSTruncatingText::minimumSizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(TextOverflow::ellipsis))), int(std::ceil(fm.height()))};
}

void DSTruncatingText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTooltip();
}

void DSTruncatingText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateTooltip();
    QWidget::changeEvent(event);
}

void DSTruncatingText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color.value_or(palette().color(QPalette::WindowText)));
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace quendle
