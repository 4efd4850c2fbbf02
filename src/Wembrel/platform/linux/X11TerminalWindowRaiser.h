#pragma once

#include "WembrelCore/agents/TerminalWindowRaiser.h"

#include <memory>

struct xcb_connection_t;

namespace quendle {

// Raises a terminal's window on X11: the window whose _NET_WM_PID owns the tty's processes
// is activated through _NET_ACTIVE_WINDOW. Holds a connection of its own, so it may be
// used from the worker thread that runs the focus.
class X11TerminalWindowRaiser : public TerminalWindowRaiser {
public:
    // None without an X display.
    static std::unique_ptr<X11TerminalWindowRaiser> connect();
    ~X11TerminalWindowRaiser() override;

    bool available() const override;
    bool raise(const QString &device) override;

private:
    explicit X11TerminalWindowRaiser(xcb_connection_t *connection);
    unsigned atom(const char *name) const;

    xcb_connection_t *m_connection = nullptr;
    bool m_supported = false;
};

} // namespace quendle
