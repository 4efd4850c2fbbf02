#pragma once

#include <QString>

namespace quendle {

// Brings the desktop window of the terminal that owns a tty to the front.
class TerminalWindowRaiser {
public:
    virtual ~TerminalWindowRaiser() = default;
    // False where the desktop offers no way to activate another program's window.
    virtual bool available() const = 0;
    // `device` is a checked device path such as "/dev/pts/3"; false when no window owns it.
    virtual bool raise(const QString &device) = 0;
};

} // namespace quendle
