#include "Wembrel/navigation/NavScreen.h"

#include "DesignSystem/forms/DSAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QResizeEvent>

namespace quendle {

namespace {

// Asks the screen on every query: the interface is cached, the screen's role is not.
class NavScreenAccessible : public QAccessibleWidget {
public:
    explicit NavScreenAccessible(NavScreen *screen) : QAccessibleWidget(screen, QAccessible::Pane) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (hidden())
            s.invisible = true;
        return s;
    }
    int childCount() const override { return hidden() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        return hidden() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return hidden() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

private:
    bool hidden() const { return static_cast<const NavScreen *>(widget())->isAccessibilityHidden(); }
};

QAccessibleInterface *screenFactory(const QString &, QObject *object)
{
    if (auto *screen = qobject_cast<NavScreen *>(object))
        return new NavScreenAccessible(screen);
    return nullptr;
}

} // namespace

NavScreen::NavScreen(const NavScreenRef &ref, QWidget *parent) : QWidget(parent), m_ref(ref)
{
    static const bool installed = [] {
        QAccessible::installFactory(screenFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NavScreen::setAccessibilityHidden(bool hidden)
{
    if (hidden == isAccessibilityHidden())
        return;
    if (hidden)
        DSAccessibility::hide(this);
    else
        setProperty("dsAccessibilityHidden", false);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent stateEvent(this, changed);
        QAccessible::updateAccessibility(&stateEvent);
        QAccessibleEvent structure(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&structure);
    }
}

bool NavScreen::isAccessibilityHidden() const
{
    return DSAccessibility::isHidden(this);
}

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
