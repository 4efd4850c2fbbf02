#include "Wembrel/window/NotchWindowController.h"

#include "WembrelCore/home/HomeLayout.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "Wembrel/notch/NotchLog.h"
#include "WembrelCore/notch/RectEdges.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/panel/SurfaceLayout.h"
#include "Wembrel/platform/ScreenCoordinates.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/surfaces/LinkedHoverCenter.h"
#include "Wembrel/window/NotchHitRegion.h"
#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchWindowSystem.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace quendle {

namespace {

bool hasFileUrls(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const auto urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

} // namespace

NotchWindowController::NotchWindowController(const NotchScreenFacts &screen, NotchScreens &screens,
                                             NotchWindowSystem &system, NotchModel &model, NotchRootView::Parts parts,
                                             QObject *parent)
    : QObject(parent), m_screen(screen), m_screens(screens), m_system(system), m_model(model)
{
    measure();
    m_model.setMetrics(m_metrics);
    applyLimits();
    m_frame = NotchGeometry::panelFrame(m_metrics, m_model.config());

    m_panel = new NotchPanel;
    m_panel->setGeometry(qtFrame());
    // The window's linked-hover centre lives and dies with the window.
    auto *hover = new LinkedHoverCenter(QSet<QString>{"servers", "uptime", "ports", "cts"}, &LinkedHoverCenter::uptime,
                                        true, m_panel);
    m_root = new NotchRootView(model, model.settings(), std::move(parts), hover, m_panel);
    m_root->setGeometry(m_panel->rect());
    m_system.prepare(m_panel);
    updateShape();
    m_panel->show();
    qApp->installEventFilter(this);

    m_connections << connect(m_root, &NotchRootView::drawnRegionChanged, this,
                             &NotchWindowController::updateVisibleShape);
    m_connections << connect(m_panel, &NotchPanel::frameFlushed, this, &NotchWindowController::frameFlushed);
    for (auto signal : {&NotchModel::presentationChanged, &NotchModel::alertChanged, &NotchModel::configChanged,
                        &NotchModel::metricsChanged})
        m_connections << connect(&m_model, signal, this, &NotchWindowController::updateShape);
    m_connections << connect(&m_model, &NotchModel::presentationAssigned, this,
                             &NotchWindowController::presentationChanged);

    qCInfo(lcNotch).noquote() << QStringLiteral("notch window on %1: panel %2 hit %3")
                                     .arg(m_screen.name,
                                          QStringLiteral("(%1, %2, %3, %4)")
                                              .arg(m_frame.x())
                                              .arg(m_frame.y())
                                              .arg(m_frame.width())
                                              .arg(m_frame.height()),
                                          [this] {
                                              const QRectF h = NotchGeometry::hitRect(NotchPresentation::closed,
                                                                                      m_metrics, m_model.config());
                                              return QStringLiteral("(%1, %2, %3, %4)")
                                                  .arg(h.x())
                                                  .arg(h.y())
                                                  .arg(h.width())
                                                  .arg(h.height());
                                          }());
    updatePointer(true);
}

NotchWindowController::~NotchWindowController()
{
    tearDown();
}

void NotchWindowController::measure()
{
    const NotchScreen s = m_screen.toNotchScreen(m_screens.primaryHeight());
    m_metrics = NotchGeometry::metrics(s, m_model.config());
}

void NotchWindowController::applyLimits()
{
    const double h = m_metrics.notchSize.height();
    const double visible = m_screen.availableGeometry.height();
    const double surface = 4 * std::floor(std::max(h + 228, std::min(visible / 2, h + 336)) / 4);
    m_model.setPanelLimits(surface, HomeLayout::limit(h, visible), AdaptiveHeightLimit::maxHeight(h, visible));
}

QRect NotchWindowController::qtFrame() const
{
    // Whole pixels, keeping the size: a notch centred on a half point moves the window by half a point.
    const QRectF r = ScreenCoordinates::toQt(m_frame, m_screens.primaryHeight());
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

void NotchWindowController::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        // The model measures against the screen the user works on.
        m_model.setMetrics(m_metrics);
        applyLimits();
    }
    m_root->setActive(active);
    updateShape();
}

NotchPresentation NotchWindowController::shownPresentation() const
{
    const NotchPresentation p = m_model.presentation();
    if (m_active || p != NotchPresentation::expanded)
        return p;
    return m_model.current() ? NotchPresentation::ears : NotchPresentation::closed;
}

bool NotchWindowController::hitTest(const QPointF &point) const
{
    const NotchPresentation p = shownPresentation();
    const NotchLayoutConfig &config = m_model.config();
    const bool card = m_active && m_model.alert().has_value();
    if (p == NotchPresentation::expanded || !card)
        return NotchGeometry::contains(p, point, m_metrics, config);
    return RectEdges::holds(NotchHitRegion::alertRect(m_metrics, config), point);
}

void NotchWindowController::updateShape()
{
    if (m_tornDown)
        return;
    const NotchPresentation p = shownPresentation();
    const NotchLayoutConfig &config = m_model.config();
    const bool card = m_active && m_model.alert().has_value();
    const QList<QRectF> rects = p == NotchPresentation::expanded || !card
        ? NotchHitRegion::rects(p, m_metrics, config)
        : QList<QRectF>{NotchHitRegion::alertRect(m_metrics, config)};
    const QRegion region = NotchHitRegion::region(rects, m_frame);
    if (region != m_panel->inputRegion()) {
        m_panel->setInputRegion(region);
        m_system.setInputRegion(m_panel, region);
    }
    updateVisibleShape();
    // The region may have moved under a still pointer.
    updatePointer(true);
}

void NotchWindowController::updateVisibleShape()
{
    if (m_tornDown)
        return;
    // The shape holds what the window draws and nothing more, with a
    // compositor too: compositors that shadow windows shadow their shape.
    const bool blended = m_system.compositing();
    const QRegion next = m_root->drawnRegion(blended);
    if (!m_shape) {
        applyVisibleShape(next);
        return;
    }
    // Until the new frame is drawn the shape keeps to what both the drawn and
    // the coming outline cover without a compositor (anything else shows
    // black), and to what either covers with one (nothing drawn is cut); the
    // frame's own outline follows it (frameFlushed).
    applyVisibleShape(blended ? *m_shape | next : *m_shape & next);
}

void NotchWindowController::frameFlushed()
{
    if (m_tornDown)
        return;
    applyVisibleShape(m_root->drawnRegion(m_system.compositing()));
}

void NotchWindowController::applyVisibleShape(const std::optional<QRegion> &region)
{
    if (m_shapeApplied && region == m_shape)
        return;
    m_shapeApplied = true;
    m_shape = region;
    m_system.setVisibleRegion(m_panel, region);
}

QPointF NotchWindowController::pointerInRules() const
{
    const QPoint p = m_screens.pointer();
    return QPointF(p.x() + 0.5, m_screens.primaryHeight() - p.y() - 0.5);
}

void NotchWindowController::updatePointer(bool notify)
{
    if (m_tornDown)
        return;
    const QPointF p = pointerInRules();
    const bool hit = hitTest(p);
    m_takesMouse = hit;
    bool inside = hit;
    if (shownPresentation() == NotchPresentation::expanded) {
        inside = NotchGeometry::keepsOpen(NotchPresentation::expanded, p, m_metrics, m_model.config());
        if (inside) {
            m_standing = Standing { m_metrics, m_model.config() };
        } else if (m_inside && m_standing) {
            // The open panel changed its size or place under the pointer (a
            // surface switch, a detail page, a new height): only the pointer
            // leaving the area it stood in closes it, never the panel moving away.
            inside = NotchGeometry::keepsOpen(NotchPresentation::expanded, p, m_standing->metrics, m_standing->config);
        }
    } else {
        m_standing.reset();
    }
    // Outside the input shape X reports no moves to this window: look them up.
    setPolling(inside && (!m_pointerOver || !hit));
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside)
        emit pointerArrived();
    if (notify)
        m_model.send(inside ? NotchEvent::hoverEnter() : NotchEvent::hoverExit());
}

void NotchWindowController::setPolling(bool on)
{
    // While the pointer is over the window, X reports its moves and its
    // leaving; only a pointer that keeps the panel open from outside the input
    // shape (the corridor beside it, or under another window) is looked up.
    if (on == m_polling)
        return;
    m_polling = on;
    if (on) {
        if (!m_pointerPoll) {
            m_pointerPoll = new QTimer(this);
            m_pointerPoll->setInterval(pointerPollMs);
            connect(m_pointerPoll, &QTimer::timeout, this, [this] { updatePointer(true); });
        }
        m_pointerPoll->start();
    } else if (m_pointerPoll) {
        m_pointerPoll->stop();
    }
}

bool NotchWindowController::owns(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && m_panel && widget->window() == m_panel;
}

bool NotchWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tornDown || !owns(watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::Wheel:
        return handleScroll(static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // A mouse event climbs from the widget under it to the panel; take it once.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const MouseStamp stamp{int(event->type()), mouse->timestamp(), mouse->globalPosition()};
        if (stamp == m_lastMouse)
            return false;
        m_lastMouse = stamp;
        handleMouse(event);
        return false;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        if (watched == m_panel) {
            m_pointerOver = event->type() == QEvent::Enter;
            handleMouse(event);
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (watched == m_root)
            handleMouse(event);
        return false;
    case QEvent::WindowDeactivate:
        if (watched == m_panel)
            m_model.endKeyboardSession();
        return false;
    default:
        return false;
    }
}

void NotchWindowController::handleMouse(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool expanded = m_model.presentation() == NotchPresentation::expanded;
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress && mouse && mouse->button() == Qt::LeftButton && expanded
        && !m_panel->isActiveWindow() && m_model.settings().value(Keys::notchTheme) == NotchTheme::glass)
        m_system.activate(m_panel);
    if (type == QEvent::MouseMove && m_model.focus().visible())
        m_model.focus().setVisible(false);

    updatePointer(true);
    if (petPointer)
        petPointer(event);

    // Files dragged onto the notch open it; another application's drag reaches
    // us as a drag entering the window.
    if (type == QEvent::DragEnter && m_inside) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (m_model.settings().value(Keys::openOnDrag) && hasFileUrls(drag->mimeData())) {
            m_model.send(NotchEvent::dragEnter());
            if (m_model.dragTargetModule && m_model.presentation() == NotchPresentation::expanded
                && !m_model.homeTakesDrop())
                m_model.openModule(*m_model.dragTargetModule);
        }
    }
    const bool leftUp = type == QEvent::MouseButtonRelease && mouse && mouse->button() == Qt::LeftButton;
    if ((leftUp || type == QEvent::Drop || type == QEvent::DragLeave)
        && m_model.presentation() == NotchPresentation::expanded)
        m_model.send(NotchEvent::dragExit());
}

void NotchWindowController::presentationChanged(NotchPresentation presentation)
{
    if (m_tornDown)
        return;
    const bool glass = m_model.settings().value(Keys::notchTheme) == NotchTheme::glass;
    if (presentation == NotchPresentation::expanded) {
        if (glass && m_active && !m_panel->isActiveWindow()) {
            m_returnKey = QApplication::activeWindow();
            m_system.activate(m_panel);
        }
        return;
    }
    if (m_panel->isActiveWindow()) {
        m_system.setAcceptsFocus(m_panel, false);
        m_panel->raise();
        if (m_returnKey && m_returnKey->isVisible())
            m_returnKey->activateWindow();
    }
    m_system.setAcceptsFocus(m_panel, false);
    m_returnKey.clear();
}

void NotchWindowController::toggleKeyboard()
{
    if (m_model.presentation() == NotchPresentation::expanded && m_model.keyboardSession()) {
        m_model.endKeyboardSession();
        m_model.send(NotchEvent::escape());
        return;
    }
    m_model.beginKeyboardSession();
    m_system.activate(m_panel);
    // Activation goes through the window manager; if it did not come, leave
    // no keyboard session behind.
    QTimer::singleShot(300, this, [this] {
        if (!m_tornDown && !m_panel->isActiveWindow())
            m_model.endKeyboardSession();
    });
}

void NotchWindowController::tearDown()
{
    if (m_tornDown)
        return;
    if (m_inside) {
        m_inside = false;
        m_model.send(NotchEvent::hoverExit());
    }
    setPolling(false);
    m_tornDown = true;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
        m_panel = nullptr;
    }
}

} // namespace quendle
