#include "DesignSystem/controls/DSMenuStyle.h"

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QMenu>
#include <QPainter>
#include <QPalette>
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

QPalette DSMenuStyle::palette()
{
    // Opaque: a menu is a window of its own and may have no compositor to blend it.
    const QColor surface = DS::detail::rgba(0x1C1C1E);
    const QColor selected = DS::detail::rgba(0x3A3A3C);
    QPalette p;
    for (const QPalette::ColorRole role :
        { QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase })
        p.setColor(role, surface);
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::BrightText })
        p.setColor(role, DS::Color::primary);
    p.setColor(QPalette::Highlight, selected);
    // Separators and the frame are drawn in these.
    p.setColor(QPalette::Light, DS::detail::rgba(0x48484A));
    p.setColor(QPalette::Midlight, DS::detail::rgba(0x3A3A3C));
    p.setColor(QPalette::Mid, DS::detail::rgba(0x2C2C2E));
    p.setColor(QPalette::Dark, DS::detail::rgba(0x121214));
    p.setColor(QPalette::Shadow, DS::detail::black());
    p.setColor(QPalette::PlaceholderText, DS::Color::secondary);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, DS::detail::rgba(0x8E8E93));
    return p;
}

void DSMenuStyle::apply(QMenu *menu)
{
    menu->setFont(DS::Font::body);
    menu->setStyle(style());
    menu->setPalette(palette());
}

} // namespace quendle
