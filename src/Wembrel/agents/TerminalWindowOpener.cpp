#include "Wembrel/agents/TerminalWindowOpener.h"

#include "WembrelCore/agents/TerminalScripting.h"
#include "WembrelCore/agents/TerminalWindowRaiser.h"
#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QMetaObject>
#include <QPointer>

namespace quendle {

TerminalWindowOpener::TerminalWindowOpener(std::shared_ptr<TerminalWindowRaiser> raiser, TerminalFocus::Runner run,
                                           Fallback fallback, QObject *parent)
    : QObject(parent), m_raiser(std::move(raiser)), m_run(std::move(run)), m_fallback(std::move(fallback))
{
}

void TerminalWindowOpener::focusSessionTerminal(const std::optional<QString> &app, const std::optional<QString> &tty)
{
    const std::optional<QString> device = tty ? TerminalScripting::device(*tty) : std::nullopt;
    if (!device || m_busy.contains(*device)) {
        if (m_fallback)
            m_fallback(app);
        return;
    }
    m_busy.insert(*device);
    std::shared_ptr<TerminalWindowRaiser> raiser = m_raiser;
    TerminalFocus::Runner run = m_run;
    const QString name = *device;
    GlobalQueue::async(GlobalQueue::Quality::userInitiated,
        SerialQueue::delivering(
            this, nullptr,
            [raiser, run, name] { return TerminalFocus::focus(name, raiser.get(), run, TerminalFocus::findTmux()); },
            [this, name, app](TerminalFocus::Outcome outcome) {
                m_busy.remove(name);
                if (outcome != TerminalFocus::Outcome::focused && m_fallback)
                    m_fallback(app);
                emit finished(name, outcome);
            }));
}

} // namespace quendle
