#pragma once

#include "WembrelCore/ears/WindowStack.h"

#include <QByteArray>
#include <QHash>

#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

namespace quendle {

// The X11 window stack through its own xcb connection: the window manager's
// stacking list (_NET_CLIENT_LIST_STACKING, or the root's children without a
// window manager), each window's owner (_NET_WM_PID), type and state, and its
// application as a desktop id from WM_CLASS. Follows _NET_ACTIVE_WINDOW and
// desktop switches. Unavailable without an X server.
class X11WindowStack : public WindowStack {
public:
    // `display` empty: $DISPLAY.
    explicit X11WindowStack(const QByteArray &display = {});
    ~X11WindowStack() override;

    bool available() const override { return m_connection != nullptr; }
    std::optional<QList<Window>> onScreenWindows() override;
    std::optional<QString> frontApp() override;
    void setOnChange(std::function<void()> onChange) override;

    // A window's application id from its WM_CLASS pair (instance, class).
    static std::optional<QString> desktopID(const QByteArray &wmClass);

private:
    unsigned atom(const char *name);
    QList<unsigned> windowList(unsigned window, unsigned property, unsigned type);
    std::optional<QString> appOf(unsigned window);
    void drainEvents();

    xcb_connection_t *m_connection = nullptr;
    unsigned m_root = 0;
    QHash<QByteArray, unsigned> m_atoms;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onChange;
};

} // namespace quendle
