#include "DesignSystem/forms/FormText.h"

#include <cmath>

namespace quendle {

DSWrappingText::DSWrappingText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                               QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setFont(font);
    setAlignment(alignment);
    setColor(color);
    setAccessibleName(text);
}

void DSWrappingText::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor DSWrappingText::color() const
{
    return palette().color(QPalette::WindowText);
}

QSize DSWrappingText::sizeHint() const
{
    const QFontMetricsF fm(font());
    double widest = 0;
    for (const QString &line : text().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const QMargins m = contentsMargins();
    const int w = int(std::ceil(widest)) + m.left() + m.right() + 2 * margin();
    return {w, heightForWidth(w)};
}

void DSWrappingText::setSelectable(bool selectable)
{
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

} // namespace quendle
