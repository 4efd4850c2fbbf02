#pragma once

#include "WembrelCore/process/ProcessResult.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

class TerminalWindowRaiser;

// Brings a session's terminal forward: its tmux pane first (when tmux runs it), then the
// window of the terminal that shows it. Blocks on tmux: call it off the main thread.
namespace TerminalFocus {

enum class Outcome {
    focused,     // the window was raised (after selecting the tmux pane, if any)
    paneOnly,    // the tmux pane was selected; no window could be raised
    notFound,    // nothing showed the terminal
    unavailable, // this desktop cannot raise other programs' windows
    refused,     // the tty is not a plain terminal name
};

inline constexpr double tmuxLimit = 2;

using Runner = std::function<ProcessResult(const QString &executable, const QStringList &arguments, double timeout)>;

// The tmux to use: the first of `Tmux::binaries` that is executable, else one on the search path.
std::optional<QString> findTmux();

Outcome focus(const QString &tty, TerminalWindowRaiser *raiser, const Runner &run,
              const std::optional<QString> &tmux);

// One process as the kernel lists it: its parent and its controlling terminal (the kernel's encoding).
struct ProcessEntry {
    qint64 parent = 0;
    qint64 ttyNumber = 0;
};

// The window whose owning process is, or is an ancestor of, a process on the terminal.
std::optional<quint32> windowFor(qint64 ttyNumber, const QHash<qint64, ProcessEntry> &processes,
                                 const QHash<qint64, quint32> &windowsByPid);

} // namespace TerminalFocus

} // namespace quendle
