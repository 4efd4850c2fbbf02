#include "Wembrel/platform/linux/X11WindowStack.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quendle {

namespace {

template <typename T>
struct WindowStackReplyFree {
    void operator()(T *p) const { std::free(p); }
};
template <typename T>
using WindowStackReply = std::unique_ptr<T, WindowStackReplyFree<T>>;

} // namespace

X11WindowStack::X11WindowStack(const QByteArray &display)
{
    // Only an X display: under Wayland without X the stack is unavailable.
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = it.data->root;
}

X11WindowStack::~X11WindowStack()
{
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

unsigned X11WindowStack::atom(const char *name)
{
    const auto found = m_atoms.constFind(QByteArray(name));
    if (found != m_atoms.constEnd())
        return *found;
    WindowStackReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr));
    const unsigned value = reply ? unsigned(reply->atom) : unsigned(XCB_ATOM_NONE);
    m_atoms.insert(QByteArray(name), value);
    return value;
}

QList<unsigned> X11WindowStack::windowList(unsigned window, unsigned property, unsigned type)
{
    WindowStackReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 4096), nullptr));
    QList<unsigned> out;
    if (!reply || reply->format != 32 || reply->type != type)
        return out;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < n; ++i)
        out.append(values[i]);
    return out;
}

std::optional<QString> X11WindowStack::desktopID(const QByteArray &wmClass)
{
    // Instance and class, each ending in a NUL; the class names the application.
    const QList<QByteArray> parts = wmClass.split('\0');
    const QByteArray cls = parts.size() > 1 ? parts.at(1) : QByteArray();
    const QByteArray name = cls.isEmpty() ? parts.value(0) : cls;
    if (name.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(name).toLower();
}

std::optional<QString> X11WindowStack::appOf(unsigned window)
{
    WindowStackReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!reply || reply->format != 8)
        return std::nullopt;
    return desktopID(QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                xcb_get_property_value_length(reply.get())));
}

std::optional<QList<WindowStack::Window>> X11WindowStack::onScreenWindows()
{
    if (!m_connection)
        return std::nullopt;
    QList<unsigned> stack = windowList(m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const bool managed = !stack.isEmpty();
    if (!managed) {
        // No window manager: the root's children, bottom to top.
        WindowStackReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            stack.append(children[i]);
    }
    const unsigned typeAtom = atom("_NET_WM_WINDOW_TYPE");
    const unsigned normalType = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const unsigned stateAtom = atom("_NET_WM_STATE");
    const unsigned hidden = atom("_NET_WM_STATE_HIDDEN");
    const unsigned pidAtom = atom("_NET_WM_PID");

    QList<Window> out;
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        const xcb_window_t w = *it;
        WindowStackReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, w), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        if (windowList(w, stateAtom, XCB_ATOM_ATOM).contains(hidden))
            continue;
        WindowStackReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, w), nullptr));
        WindowStackReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, w, m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            continue;
        Window window;
        window.bounds = QRectF(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        // Ordinary application windows stand at layer 0; docks, panels, menus,
        // tooltips and unmanaged override-redirect windows above it.
        const QList<unsigned> types = windowList(w, typeAtom, XCB_ATOM_ATOM);
        const bool ordinary = types.isEmpty() ? !attributes->override_redirect : types.first() == normalType;
        window.layer = ordinary ? 0 : 1;
        if (const QList<unsigned> pid = windowList(w, pidAtom, XCB_ATOM_CARDINAL); !pid.isEmpty())
            window.ownerPID = qint64(pid.first());
        window.appID = appOf(w);
        out.append(window);
    }
    return out;
}

std::optional<QString> X11WindowStack::frontApp()
{
    if (!m_connection)
        return std::nullopt;
    const QList<unsigned> active = windowList(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active.isEmpty() && active.first() != XCB_WINDOW_NONE)
        return appOf(active.first());
    // Without a window manager nobody names the active window: the topmost ordinary one is in front.
    const auto windows = onScreenWindows();
    if (windows)
        for (const Window &w : *windows)
            if (w.layer == 0 && w.appID)
                return w.appID;
    return std::nullopt;
}

void X11WindowStack::setOnChange(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
    if (!m_connection || m_notifier)
        return;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { drainEvents(); });
}

void X11WindowStack::drainEvents()
{
    if (!m_connection)
        return;
    const unsigned active = atom("_NET_ACTIVE_WINDOW");
    const unsigned desktop = atom("_NET_CURRENT_DESKTOP");
    bool changed = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            changed = changed || notify->atom == active || notify->atom == desktop;
        }
        std::free(event);
    }
    if (changed && m_onChange)
        m_onChange();
}

} // namespace quendle
