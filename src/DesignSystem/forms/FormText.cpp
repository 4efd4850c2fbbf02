#include "forms/FormText.h"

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

void DSWrappingText::setSelectable(bool selectable)
{
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

} // namespace quendle
