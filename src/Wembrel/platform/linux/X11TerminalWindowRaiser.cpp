#include "Wembrel/platform/linux/X11TerminalWindowRaiser.h"

#include "WembrelCore/agents/TerminalFocus.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <cstring>

namespace quendle {

namespace {

// The kernel's encoding of a device number in /proc/PID/stat.
qint64 raiserTtyNumber(dev_t device)
{
    const quint64 maj = major(device);
    const quint64 min = minor(device);
    return qint64((min & 0xff) | (maj << 8) | ((min & ~quint64(0xff)) << 12));
}

QHash<qint64, TerminalFocus::ProcessEntry> raiserProcesses()
{
    QHash<qint64, TerminalFocus::ProcessEntry> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool numeric = false;
        const qint64 pid = name.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.read(4096);
        // The command name sits in parentheses and may hold spaces or ")": fields follow the last one.
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // state ppid pgrp session tty_nr
        if (fields.size() < 5)
            continue;
        out.insert(pid, {fields.at(1).toLongLong(), fields.at(4).toLongLong()});
    }
    return out;
}

} // namespace

std::unique_ptr<X11TerminalWindowRaiser> X11TerminalWindowRaiser::connect()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11TerminalWindowRaiser>(new X11TerminalWindowRaiser(connection));
}

X11TerminalWindowRaiser::X11TerminalWindowRaiser(xcb_connection_t *connection) : m_connection(connection)
{
    // Only a window manager that lists _NET_ACTIVE_WINDOW in _NET_SUPPORTED honours the request.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_atom_t wanted = atom("_NET_ACTIVE_WINDOW");
    auto cookie = xcb_get_property(m_connection, 0, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr)) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count && wanted != XCB_ATOM_NONE; ++i)
            m_supported = m_supported || atoms[i] == wanted;
        free(reply);
    }
}

X11TerminalWindowRaiser::~X11TerminalWindowRaiser()
{
    xcb_disconnect(m_connection);
}

unsigned X11TerminalWindowRaiser::atom(const char *name) const
{
    auto cookie = xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const unsigned a = reply->atom;
    free(reply);
    return a;
}

bool X11TerminalWindowRaiser::available() const
{
    return m_supported;
}

bool X11TerminalWindowRaiser::raise(const QString &device)
{
    if (!m_supported || !device.startsWith(QLatin1String("/dev/")))
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    QHash<qint64, quint32> windowsByPid;
    auto listCookie = xcb_get_property(m_connection, 0, root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 65536);
    if (xcb_get_property_reply_t *list = xcb_get_property_reply(m_connection, listCookie, nullptr)) {
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / int(sizeof(xcb_window_t));
        QList<xcb_get_property_cookie_t> cookies;
        for (int i = 0; i < count; ++i)
            cookies.append(xcb_get_property(m_connection, 0, windows[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1));
        for (int i = 0; i < count; ++i) {
            xcb_get_property_reply_t *pid = xcb_get_property_reply(m_connection, cookies.at(i), nullptr);
            if (!pid)
                continue;
            if (xcb_get_property_value_length(pid) >= 4)
                windowsByPid.insert(*static_cast<const quint32 *>(xcb_get_property_value(pid)), windows[i]);
            free(pid);
        }
        free(list);
    }
    const auto window = TerminalFocus::windowFor(raiserTtyNumber(st.st_rdev), raiserProcesses(), windowsByPid);
    if (!window)
        return false;

    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = *window;
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // from a pager-like tool: honoured even without user time
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
    return true;
}

} // namespace quendle
