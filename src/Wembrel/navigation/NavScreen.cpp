#include "navigation/NavScreen.h"

#include <QResizeEvent>

namespace quendle {

NavScreen::NavScreen(const NavScreenRef &ref, QWidget *parent) : QWidget(parent), m_ref(ref) {}

void NavScreen::setContent(QWidget *content)
{
    if (m_content == content)
        return;
    delete m_content;
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_content->setGeometry(rect());
        m_content->show();
    }
}

NavScreen *NavScreen::find(const QWidget *widget, const NavScreenRef &ref)
{
    for (QWidget *w = const_cast<QWidget *>(widget); w; w = w->parentWidget()) {
        auto *screen = qobject_cast<NavScreen *>(w);
        if (screen && screen->ref() == ref)
            return screen;
    }
    return nullptr;
}

void NavScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

} // namespace quendle
