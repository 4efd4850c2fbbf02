#include "DesignSystem/controls/DSMenuStyle.h"

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace quendle {

namespace {

class MenuStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const bool check = element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark
            || element == PE_IndicatorRadioButton;
        if (check && qobject_cast<const QMenu *>(widget)) {
            // A menu entry that is on shows the check mark; one that is off shows nothing.
            if (!(option->state & State_On))
                return;
            const double side = std::min(option->rect.width(), option->rect.height());
            const QRectF square(QPointF(option->rect.center()) - QPointF(side / 2, side / 2), QSizeF(side, side));
            const QColor color = option->palette.color(
                option->state & State_Selected ? QPalette::HighlightedText : QPalette::Text);
            DSSymbols::paint(*painter, square.adjusted(1, 1, -1, -1), QStringLiteral("checkmark"), color);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

QStyle *DSMenuStyle::style()
{
    // Owned by nobody: menus come and go, the style stays for the process.
    static MenuStyle *shared = new MenuStyle;
    return shared;
}

void DSMenuStyle::apply(QMenu *menu)
{
    menu->setFont(DS::Font::body);
    menu->setStyle(style());
}

} // namespace quendle
