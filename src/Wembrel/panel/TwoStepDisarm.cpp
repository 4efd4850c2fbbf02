#include "Wembrel/panel/TwoStepDisarm.h"

#include <QEvent>

namespace quendle {

namespace {

NotchScheduler &twoStepQtScheduler()
{
    static QtNotchScheduler scheduler;
    return scheduler;
}

} // namespace

TwoStepDisarmBase::TwoStepDisarmBase(QWidget *content, PanelFocusState &focus, NotchScheduler *scheduler)
    : QObject(content), m_focus(&focus), m_scheduler(scheduler ? scheduler : &twoStepQtScheduler())
{
    content->installEventFilter(this);
}

TwoStepDisarmBase::~TwoStepDisarmBase()
{
    cancelTimeout();
}

void TwoStepDisarmBase::start()
{
    connect(m_focus, &PanelFocusState::idChanged, this, [this](const std::optional<QString> &id) { focusMoved(id); });
    focusMoved(m_focus->id());
}

void TwoStepDisarmBase::cancelTimeout()
{
    if (m_task)
        m_task->cancel();
    m_task.reset();
}

void TwoStepDisarmBase::armedChanged()
{
    if (!noteArmed())
        return;
    cancelTimeout();
    if (!isArmed())
        return;
    m_task = m_scheduler->after(TwoStep::timeout, timeoutForCurrent());
}

void TwoStepDisarmBase::focusMoved(const std::optional<QString> &to)
{
    if (!TwoStep::disarms(armedStop(), to))
        return;
    clear();
    armedChanged();
}

bool TwoStepDisarmBase::eventFilter(QObject *watched, QEvent *event)
{
    // The content going away ends the wait; the armed value stays.
    if (event->type() == QEvent::Hide && watched == parent())
        cancelTimeout();
    return QObject::eventFilter(watched, event);
}

TwoStepDisarm<bool> *twoStepDisarm(QWidget *content, std::function<bool()> get, std::function<void(bool)> set,
                                   const QString &stop, PanelFocusState &focus, NotchScheduler *scheduler)
{
    TwoStepDisarm<bool>::Binding binding;
    binding.get = [get] { return get() ? std::optional<bool>(true) : std::nullopt; };
    binding.set = [set](const std::optional<bool> &value) { set(value.value_or(false)); };
    return new TwoStepDisarm<bool>(content, binding, [stop](const bool &) { return stop; }, focus, scheduler);
}

} // namespace quendle
