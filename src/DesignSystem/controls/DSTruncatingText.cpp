#include "controls/DSTruncatingText.h"

#include <QDir>
#include <QPainter>
#include <cmath>

namespace quendle {

DSTruncatingText::DSTruncatingText(const QString &text, TextOverflowMode mode, const QFont &font,
                                   const std::optional<QString> &help, const std::optional<QString> &home,
                                   QWidget *parent)
    : QWidget(parent), m_text(text), m_mode(mode)
{
    setFont(font);
    // A path without an explicit home shortens against the user's own.
    if (mode == TextOverflowMode::path)
        m_home = home.value_or(QDir::homePath());
    if (help)
        setToolTip(*help);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString DSTruncatingText::shownText() const
{
    const QFontMetricsF fm(font());
    if (fm.horizontalAdvance(m_text) <= width())
        return m_text;
    return TextOverflow::fit(m_text, m_mode, m_home, width(),
                             [&fm](const QString &s) { return fm.horizontalAdvance(s); });
}

void DSTruncatingText::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize DSTruncatingText::sizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(m_text))), int(std::ceil(fm.height()))};
}

QSize DSTruncatingText::minimumSizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(TextOverflow::ellipsis))), int(std::ceil(fm.height()))};
}

void DSTruncatingText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color.value_or(palette().color(QPalette::WindowText)));
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace quendle
