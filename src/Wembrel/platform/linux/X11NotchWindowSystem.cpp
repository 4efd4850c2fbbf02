#include "Wembrel/platform/linux/X11NotchWindowSystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace quendle {

namespace {

constexpr uint32_t allDesktops = 0xFFFFFFFF;
// The compositor rarely comes or goes; ask the server at most this often.
constexpr qint64 compositingRecheckMs = 2000;

xcb_window_t xid(QWidget *window)
{
    return xcb_window_t(window->winId());
}

// Window rectangles in device pixels, as the server counts them.
std::vector<xcb_rectangle_t> deviceRects(QWidget *window, const QRegion &region)
{
    const double ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    std::vector<xcb_rectangle_t> rects;
    for (const QRect &r : region) {
        const QRect d(QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                      QPoint(qCeil((r.right() + 1) * ratio) - 1, qCeil((r.bottom() + 1) * ratio) - 1));
        rects.push_back({int16_t(d.x()), int16_t(d.y()), uint16_t(d.width()), uint16_t(d.height())});
    }
    return rects;
}

// The X screen number from DISPLAY (":0.1" is screen 1), 0 by default.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

} // namespace

std::unique_ptr<X11NotchWindowSystem> X11NotchWindowSystem::create()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (!shape || !shape->present)
        return nullptr;
    return std::unique_ptr<X11NotchWindowSystem>(new X11NotchWindowSystem(connection));
}

X11NotchWindowSystem::X11NotchWindowSystem(xcb_connection_t *connection)
    : m_connection(connection), m_compositorSelection("_NET_WM_CM_S" + QByteArray::number(screenNumber()))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11NotchWindowSystem::~X11NotchWindowSystem()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

unsigned X11NotchWindowSystem::atom(const char *name) const
{
    auto cookie = xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const unsigned a = reply->atom;
    free(reply);
    return a;
}

void X11NotchWindowSystem::applyWindowType(QWidget *window)
{
    // A dock: no decorations, not kept inside the work area, on every desktop.
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, xid(window), atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &type);
}

void X11NotchWindowSystem::prepare(QWidget *window)
{
    const xcb_window_t w = xid(window);
    m_windows.insert(w, window);
    applyWindowType(window);

    // Qt merges its own states into these when it maps the window.
    const xcb_atom_t states[] = {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_ABOVE"),
                                 atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(std::size(states)), states);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);

    // The notch draws its own shadow where it wants one; compositors that read
    // this property (and those that skip docks) add none.
    const uint32_t noShadow = 0;
    xcb_change_property(
        m_connection, XCB_PROP_MODE_REPLACE, w, atom("_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 32, 1, &noShadow);
    // Occlusion reports come as visibility notifications; add them to Qt's mask.
    auto cookie = xcb_get_window_attributes(m_connection, w);
    if (xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(m_connection, cookie, nullptr)) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        xcb_change_window_attributes(m_connection, w, XCB_CW_EVENT_MASK, &mask);
        free(attributes);
    }
    xcb_flush(m_connection);
    // Gone with this system: a window may outlive it.
    QObject::connect(window, &QObject::destroyed, &m_context, [this, w] {
        m_windows.remove(w);
        m_remapped.remove(w);
    });
}

bool X11NotchWindowSystem::compositing() const
{
    if (m_compositingAge.isValid() && m_compositingAge.elapsed() < compositingRecheckMs)
        return m_compositing;
    auto cookie = xcb_get_selection_owner(m_connection, atom(m_compositorSelection.constData()));
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(m_connection, cookie, nullptr);
    m_compositing = reply && reply->owner != XCB_NONE;
    free(reply);
    m_compositingAge.start();
    return m_compositing;
}

void X11NotchWindowSystem::setInputRegion(QWidget *window, const QRegion &region)
{
    const std::vector<xcb_rectangle_t> rects = deviceRects(window, region);
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, xid(window),
                         0, 0, uint32_t(rects.size()), rects.data());
    xcb_flush(m_connection);
}

void X11NotchWindowSystem::setVisibleRegion(QWidget *window, const std::optional<QRegion> &region)
{
    // The bounding shape goes to the server at once, in order with the frames
    // already sent. Qt's widget mask would also clip the next frame's painting
    // to the old outline, and treats an empty region as no mask at all.
    if (!region) {
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xid(window), 0, 0, XCB_NONE);
    } else {
        const std::vector<xcb_rectangle_t> rects = deviceRects(window, *region);
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                             xid(window), 0, 0, uint32_t(rects.size()), rects.data());
    }
    xcb_flush(m_connection);
}

void X11NotchWindowSystem::setAcceptsFocus(QWidget *window, bool accepts)
{
    QWindow *handle = window->windowHandle();
    if (!handle || handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus) == !accepts)
        return;
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
    // Qt resets the window type when flags change.
    applyWindowType(window);
    xcb_flush(m_connection);
}

void X11NotchWindowSystem::activate(QWidget *window)
{
    setAcceptsFocus(window, true);
    window->activateWindow();
}

void X11NotchWindowSystem::remapOnce(unsigned window)
{
    // A compositor that was running when the window first appeared keeps a
    // shadow of the whole window rectangle from that first map, whatever the
    // shape and the shadow property say; a second map drops it.
    if (!m_windows.contains(window) || m_remapped.contains(window) || !compositing())
        return;
    m_remapped.insert(window);
    xcb_unmap_window(m_connection, window);
    xcb_map_window(m_connection, window);
    xcb_flush(m_connection);
}

bool X11NotchWindowSystem::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
        remapOnce(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
        return false;
    }
    if ((event->response_type & ~0x80) != XCB_VISIBILITY_NOTIFY || !onVisibilityChanged)
        return false;
    auto *visibility = reinterpret_cast<xcb_visibility_notify_event_t *>(event);
    const auto it = m_windows.constFind(visibility->window);
    if (it != m_windows.constEnd() && *it)
        onVisibilityChanged(*it, visibility->state != XCB_VISIBILITY_FULLY_OBSCURED);
    return false;
}

} // namespace quendle
