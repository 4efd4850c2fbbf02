#include "WembrelCore/agents/TerminalFocus.h"

#include "WembrelCore/agents/TerminalScripting.h"
#include "WembrelCore/agents/TerminalWindowRaiser.h"
#include "WembrelCore/process/ExecutableLocator.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quendle::TerminalFocus {

std::optional<QString> findTmux()
{
    for (const QString &path : Tmux::binaries()) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return path;
    }
    return ExecutableLocator::find(QStringLiteral("tmux"));
}

Outcome focus(const QString &tty, TerminalWindowRaiser *raiser, const Runner &run, const std::optional<QString> &tmux)
{
    const auto device = TerminalScripting::device(tty);
    if (!device)
        return Outcome::refused;
    QString target = *device;
    bool paneSelected = false;
    if (tmux && run) {
        const ProcessResult panes = run(*tmux, {QStringLiteral("list-panes"), QStringLiteral("-a"), QStringLiteral("-F"),
                                                Tmux::panesFormat},
                                        tmuxLimit);
        const auto pane = panes.ok() ? Tmux::pane(*device, panes.stdout) : std::nullopt;
        if (pane) {
            const ProcessResult clients =
                run(*tmux, {QStringLiteral("list-clients"), QStringLiteral("-F"), Tmux::clientsFormat}, tmuxLimit);
            const auto client = clients.ok() ? Tmux::client(pane->session, clients.stdout) : std::nullopt;
            if (client && run(*tmux, Tmux::focusArgs(*pane, *client), tmuxLimit).ok()) {
                paneSelected = true;
                // The window to raise is the one that hosts the tmux client.
                target = *client;
            }
        }
    }
    if (!raiser || !raiser->available())
        return paneSelected ? Outcome::paneOnly : Outcome::unavailable;
    if (raiser->raise(target))
        return Outcome::focused;
    return paneSelected ? Outcome::paneOnly : Outcome::notFound;
}

std::optional<quint32> windowFor(qint64 ttyNumber, const QHash<qint64, ProcessEntry> &processes,
                                 const QHash<qint64, quint32> &windowsByPid)
{
    if (ttyNumber == 0)
        return std::nullopt;
    // Lowest pid first: the shell the terminal started usually precedes what runs in it.
    QList<qint64> onTerminal;
    for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
        if (it.value().ttyNumber == ttyNumber)
            onTerminal.append(it.key());
    }
    std::sort(onTerminal.begin(), onTerminal.end());
    for (const qint64 pid : onTerminal) {
        QSet<qint64> seen;
        for (qint64 p = pid; p > 0 && !seen.contains(p); p = processes.value(p).parent) {
            seen.insert(p);
            if (const auto it = windowsByPid.constFind(p); it != windowsByPid.cend())
                return *it;
            if (!processes.contains(p))
                break;
        }
    }
    return std::nullopt;
}

} // namespace quendle::TerminalFocus
