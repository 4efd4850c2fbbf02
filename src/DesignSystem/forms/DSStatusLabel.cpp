#include "forms/DSStatusLabel.h"

#include <QHBoxLayout>

#include "controls/DSSymbol.h"
#include "forms/FormText.h"

namespace quendle {

DSStatusLabel::DSStatusLabel(const QString &title, const QString &symbol, bool showsIcon, const QFont &font,
                             const QColor &color, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    if (showsIcon) {
        m_icon = new DSSymbol(symbol, this);
        m_icon->setDSFont(font);
        m_icon->setColor(color);
        layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    m_title = new DSWrappingText(title, font, color, alignment, this);
    layout->addWidget(m_title, 1, Qt::AlignVCenter);
    setAccessibleName(title);
}

} // namespace quendle
