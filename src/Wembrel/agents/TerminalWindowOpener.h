#pragma once

#include "WembrelCore/agents/TerminalFocus.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class TerminalWindowRaiser;

// Brings the terminal of an agent's session forward so the user can answer
// there: its tmux pane, then its window. The work runs off the main thread,
// one run per terminal at a time; whatever happens, `fallback` then brings the
// agent's application forward when nothing else could.
class TerminalWindowOpener : public QObject {
    Q_OBJECT
public:
    using Fallback = std::function<void(const std::optional<QString> &app)>;

    // A null raiser: this desktop cannot raise other programs' windows.
    TerminalWindowOpener(std::shared_ptr<TerminalWindowRaiser> raiser, TerminalFocus::Runner run, Fallback fallback,
                         QObject *parent = nullptr);

    void focusSessionTerminal(const std::optional<QString> &app, const std::optional<QString> &tty);
    bool busy(const QString &device) const { return m_busy.contains(device); }

signals:
    void finished(const QString &device, TerminalFocus::Outcome outcome);

private:
    std::shared_ptr<TerminalWindowRaiser> m_raiser;
    TerminalFocus::Runner m_run;
    Fallback m_fallback;
    QSet<QString> m_busy;
};

} // namespace quendle
