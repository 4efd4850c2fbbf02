// Keys and trackpad swipes that reach the notch window.
#include "Wembrel/window/NotchWindowController.h"

#include "WembrelCore/notch/NotchKeyMap.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "Wembrel/window/NotchKeyCodes.h"
#include "Wembrel/window/NotchPanel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

// Trackpads on X11 report no gesture phases: a pause this long starts a new
// gesture, and one ends when no event followed for endAfterMs.
constexpr double gestureGap = 0.25;
constexpr int endAfterMs = 150;

bool isTextObject(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget);
}

} // namespace

bool NotchWindowController::handleKey(QKeyEvent *event)
{
    if (m_tornDown)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Qt names the platform's Command key Control on Linux; Ctrl stands in for it.
    const bool commandOnly = mods == Qt::ControlModifier;
    const bool option = mods.testFlag(Qt::AltModifier);
    const bool control = mods.testFlag(Qt::MetaModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const QString characters = event->text().isEmpty() || event->text().at(0).isPrint() ? event->text() : QString();
    QWidget *focus = m_panel->focusWidget();
    const bool editingText = isTextObject(focus);
    const bool cardShown = m_model.shortcutCard().has_value();
    const bool isNotchWindow = true; // the filter only hands over the panel's own events

    if (!cardShown && isNotchWindow && !control && !option) {
        if (m_model.handleSectionKey(characters, commandOnly, editingText))
            return true;
    }

    NotchKeys::Press press;
    press.keyCode = NotchKeyCodes::fromQt(event->key()).value_or(0xFFFF);
    press.command = commandOnly;
    press.digit = NotchKeyCodes::digit(characters);
    press.isNotchWindow = isNotchWindow;
    press.expanded = m_model.presentation() == NotchPresentation::expanded;
    press.editingText = editingText;
    press.shift = shift;
    press.option = option;
    press.control = control;
    press.focusable = m_model.hasFocusTargets();
    press.homeEditing = m_model.homeEditing();
    press.keyboardSession = m_model.keyboardSession();
    press.isRepeat = event->isAutoRepeat();
    press.deletable = m_model.focusedDeletable();
    if (!characters.isEmpty())
        press.character = characters;
    const std::optional<NotchKeys::Action> action = NotchKeys::action(press);
    if (!action)
        return false;

    using Kind = NotchKeys::Action::Kind;
    switch (action->kind) {
    case Kind::surface:
        if (const auto surface = m_model.dockLayout().surfaceForShortcut(action->number))
            m_model.showSurface(*surface);
        return true;
    case Kind::scroll:
        if (cardShown)
            return true;
        if (m_model.scrollableAreas().isEmpty())
            return false;
        m_model.sendScrollCommand(action->key);
        return true;
    case Kind::focus:
        if (!cardShown)
            m_model.moveFocus(action->move);
        return true;
    case Kind::reorder:
        if (!cardShown)
            m_model.homeEditKey(action->move, NotchModel::HomeEditAction::reorder);
        return true;
    case Kind::section:
        m_model.cycleSection(action->number);
        return true;
    case Kind::escape:
        m_model.escape();
        return true;
    case Kind::activate:
    case Kind::primary:
    case Kind::alternate:
        if (!cardShown)
            m_model.activateFocus(action->kind == Kind::primary, action->kind == Kind::alternate);
        return true;
    case Kind::remove:
    case Kind::resize:
        if (!cardShown)
            m_model.homeEditKey(PanelFocus::Move::next, action->kind == Kind::remove
                                                            ? NotchModel::HomeEditAction::remove
                                                            : NotchModel::HomeEditAction::resize);
        return true;
    case Kind::deleteItem:
        if (!cardShown)
            m_model.deleteFocused();
        return true;
    case Kind::editHome:
        if (!cardShown)
            m_model.toggleHomeEditing();
        return true;
    case Kind::leaveText:
        if (focus)
            focus->clearFocus();
        m_model.showFocus();
        return true;
    case Kind::ignore:
        return true;
    case Kind::shortcuts:
        if (cardShown)
            m_model.dismissShortcutCard();
        else
            m_model.toggleShortcutCard();
        return true;
    }
    return true;
}

bool NotchWindowController::scrollsHorizontally(const QPoint &globalPos) const
{
    QWidget *widget = QApplication::widgetAt(globalPos);
    if (!widget && m_panel)
        widget = m_panel->childAt(m_panel->mapFromGlobal(globalPos));
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            if (area->horizontalScrollBar() && area->horizontalScrollBar()->maximum() > 1)
                return true;
        }
        if (w == m_panel)
            break;
    }
    return false;
}

double NotchWindowController::scrubVelocity(double lastDX, double lastTime, double now)
{
    return lastDX / std::max(1.0 / 120, now - lastTime);
}

void NotchWindowController::endScrubIfIdle()
{
    // The synthesised end of a gesture without phases.
    if (m_swipeAxis == SwipeAxis::horizontal && m_swipeScrubs
        && m_model.presentation() == NotchPresentation::expanded) {
        m_model.endScrub(scrubVelocity(m_swipeLastDX, m_swipeLastTime, m_lastWheelTime));
    }
    m_swipeAxis.reset();
}

bool NotchWindowController::handleScroll(QWheelEvent *event)
{
    if (m_tornDown || !m_inside || event->pixelDelta().isNull() || !m_model.settings().value(Keys::swipeGestures))
        return false;

    const double now = double(event->timestamp()) / 1000.0;
    Qt::ScrollPhase phase = event->phase();
    if (phase == Qt::NoScrollPhase) {
        phase = m_lastWheelTime < 0 || now - m_lastWheelTime > gestureGap ? Qt::ScrollBegin : Qt::ScrollUpdate;
        if (!m_wheelIdle) {
            m_wheelIdle = new QTimer(this);
            m_wheelIdle->setSingleShot(true);
            m_wheelIdle->setInterval(endAfterMs);
            connect(m_wheelIdle, &QTimer::timeout, this, &NotchWindowController::endScrubIfIdle);
        }
        m_wheelIdle->start();
    }
    m_lastWheelTime = now;
    const bool began = phase == Qt::ScrollBegin;
    const bool momentum = phase == Qt::ScrollMomentum;
    const bool ended = phase == Qt::ScrollEnd;
    const double dx = event->pixelDelta().x();
    const double dyRaw = event->pixelDelta().y();

    if (began) {
        m_swipeAxis.reset();
        m_swipeDown = 0;
    }
    if (!m_swipeAxis && (began || phase == Qt::ScrollUpdate)) {
        if (std::abs(dx) > std::abs(dyRaw)) {
            m_swipeAxis = SwipeAxis::horizontal;
            m_swipeScrubs = !m_model.detail() && m_model.presentation() == NotchPresentation::expanded
                && !scrollsHorizontally(event->globalPosition().toPoint());
        } else {
            m_swipeAxis = SwipeAxis::vertical;
            m_swipeScrubs = false;
        }
    }

    if (m_model.presentation() == NotchPresentation::expanded) {
        if (m_swipeAxis != SwipeAxis::horizontal || !m_swipeScrubs)
            return false;
        if (momentum)
            return true;
        if (ended) {
            m_model.endScrub(scrubVelocity(m_swipeLastDX, m_swipeLastTime, now));
            m_swipeAxis.reset();
            return true;
        }
        m_swipeLastDX = dx;
        m_swipeLastTime = now;
        m_model.withAnimation(std::nullopt, [&] { m_model.scrubTo(dx); });
        return true;
    }

    if (m_swipeAxis != SwipeAxis::vertical || momentum)
        return false;
    // A physical downward swipe counts positive with and without natural scrolling.
    const double dy = event->inverted() ? dyRaw : -dyRaw;
    m_swipeDown = std::max(0.0, m_swipeDown + dy);
    if (m_swipeDown > 200) {
        m_swipeDown = 0;
        m_model.send(NotchEvent::click());
    }
    return true;
}

} // namespace quendle
