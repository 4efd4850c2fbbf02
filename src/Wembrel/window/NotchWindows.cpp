#include "Wembrel/window/NotchWindows.h"

#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchVisibility.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindowSystem.h"

namespace quendle {

NotchWindows::NotchWindows(NotchModel &model, NotchScreens &screens, NotchWindowSystem &system,
                           NotchRootView::Parts parts, QObject *parent)
    : QObject(parent), m_model(model), m_screens(screens), m_system(system), m_parts(std::move(parts))
{
    m_system.onVisibilityChanged = [](QWidget *window, bool visible) {
        if (auto *panel = qobject_cast<NotchPanel *>(window))
            panel->setOcclusionVisible(visible);
        NotchVisibility::shared().recompute();
    };
    connect(&screens, &NotchScreens::screensChanged, this, &NotchWindows::rebuild);
    rebuild();
}

NotchWindows::~NotchWindows()
{
    tearDownAll();
    // The window system outlives us (the platform owns it).
    m_system.onVisibilityChanged = nullptr;
}

QList<NotchWindowController *> NotchWindows::controllers() const
{
    return m_controllers;
}

void NotchWindows::rebuild()
{
    QList<NotchScreenFacts> wanted;
    const auto screens = m_screens.screens();
    for (const NotchScreenFacts &facts : screens) {
        if (!screenFilter || screenFilter(facts))
            wanted.append(facts);
    }
    bool changed = false;
    // Windows whose screen left or changed go first.
    for (qsizetype i = m_controllers.size() - 1; i >= 0; --i) {
        NotchWindowController *c = m_controllers[i];
        if (!wanted.contains(c->screen())) {
            m_controllers.removeAt(i);
            delete c;
            changed = true;
        }
    }
    for (const NotchScreenFacts &facts : std::as_const(wanted)) {
        const bool present = std::any_of(m_controllers.begin(), m_controllers.end(),
                                         [&](NotchWindowController *c) { return c->screen() == facts; });
        if (present)
            continue;
        auto *controller = new NotchWindowController(facts, m_screens, m_system, m_model, m_parts, this);
        controller->setActive(false);
        connect(controller, &NotchWindowController::pointerArrived, this, [this, controller] { activate(controller); });
        if (m_paused)
            controller->panel()->hide();
        m_controllers.append(controller);
        changed = true;
    }
    if (!m_active || !m_controllers.contains(m_active.data()))
        activate(m_controllers.isEmpty() ? nullptr : m_controllers.first());
    NotchVisibility::shared().recompute();
    if (changed)
        emit windowsChanged();
}

void NotchWindows::activate(NotchWindowController *controller)
{
    if (m_active == controller && (!controller || controller->isActive()))
        return;
    m_active = controller;
    for (NotchWindowController *c : std::as_const(m_controllers)) {
        if (c != controller)
            c->setActive(false);
    }
    if (controller)
        controller->setActive(true);
}

void NotchWindows::tearDownAll()
{
    const auto controllers = m_controllers;
    m_controllers.clear();
    m_active.clear();
    for (NotchWindowController *c : controllers)
        delete c;
}

void NotchWindows::setPaused(bool paused)
{
    m_paused = paused;
    for (NotchWindowController *c : std::as_const(m_controllers)) {
        if (c->panel())
            c->panel()->setVisible(!paused);
    }
    NotchVisibility::shared().recompute();
}

void NotchWindows::toggleKeyboard()
{
    if (m_controllers.isEmpty())
        return;
    const QPoint pointer = m_screens.pointer();
    NotchWindowController *target = m_controllers.first();
    for (NotchWindowController *c : std::as_const(m_controllers)) {
        if (c->screen().geometry.contains(pointer)) {
            target = c;
            break;
        }
    }
    activate(target);
    target->toggleKeyboard();
}

} // namespace quendle
