#include "Wembrel/notch/NotchModel.h"

#include "WembrelCore/notch/AlertQueue.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {
constexpr double minimumResume = 1.5;

QDateTime later(const QDateTime &t, double seconds)
{
    return t.addMSecs(qint64(std::llround(seconds * 1000.0)));
}
} // namespace

bool NotchModel::showAlert(const AlertCardModel &card, std::function<void()> primary,
                           QList<std::function<void()>> secondary, bool held)
{
    const std::optional<int> showing = m_alert ? std::optional<int>(int(m_alert->priority)) : std::nullopt;
    if (!AlertQueue::shouldReplace(showing, int(card.priority)))
        return false;
    if (m_alert && onAlertReplaced)
        onAlertReplaced();
    m_alertAction = std::move(primary);
    m_alertSecondaryActions = std::move(secondary);
    m_alertPausedLeft.reset();
    m_alertHeld = false;
    m_alertHovered = false;
    withAnimation(animation(MotionPreset::alert),
                  [&] { assign(m_alert, std::optional<AlertCardModel>(card), &NotchModel::alertChanged); });
    if (card.sticky) {
        cancel(m_alertTask);
        m_alertTask.reset();
        m_alertDeadline.reset();
        assign(m_alertCountdown, AlertCountdown{card.duration, std::nullopt, std::nullopt},
               &NotchModel::alertCountdownChanged);
    } else if (held) {
        m_alertHeld = true;
        pauseAlertCountdown(card.duration, card.duration);
    } else {
        startAlertTimer(card.duration);
    }
    send(NotchEvent::alertChanged(true));
    send(NotchEvent::activityChanged(true));
    if (onAlertPresented)
        onAlertPresented();
    return true;
}

void NotchModel::clearAlert()
{
    cancel(m_alertTask);
    m_alertTask.reset();
    m_alertDeadline.reset();
    m_alertAction = {};
    m_alertPausedLeft.reset();
    m_alertHeld = false;
    m_alertHovered = false;
    m_alertSecondaryActions.clear();
    if (!m_alert)
        return;
    if (onAlertHidden)
        onAlertHidden();
    withAnimation(animation(MotionPreset::close),
                  [&] { assign(m_alert, std::optional<AlertCardModel>(), &NotchModel::alertChanged); });
    send(NotchEvent::alertChanged(false));
    send(NotchEvent::activityChanged(m_current.has_value()));
}

void NotchModel::runAlertAction()
{
    // The action may show another card; take it before running.
    const std::function<void()> action = m_alertAction;
    if (action)
        action();
}

void NotchModel::runAlertSecondaryAction(int index)
{
    if (index < 0 || index >= m_alertSecondaryActions.size())
        return;
    const std::function<void()> action = m_alertSecondaryActions.at(index);
    if (action)
        action();
}

void NotchModel::pauseAlertCountdown(double left, double duration)
{
    cancel(m_alertTask);
    m_alertTask.reset();
    m_alertDeadline.reset();
    m_alertPausedLeft = left;
    assign(m_alertCountdown, AlertCountdown{duration, std::nullopt, left}, &NotchModel::alertCountdownChanged);
}

void NotchModel::startAlertTimer(double seconds)
{
    cancel(m_alertTask);
    m_alertDeadline = later(NotchClock::now(), seconds);
    const double duration = m_alert ? m_alert->duration : seconds;
    assign(m_alertCountdown, AlertCountdown{duration, m_alertDeadline, std::nullopt},
           &NotchModel::alertCountdownChanged);
    m_alertTask = schedule(seconds, [](NotchModel &m) { m.clearAlert(); });
}

void NotchModel::resumeAlertCountdown()
{
    const double left = m_alertPausedLeft.value_or(0);
    m_alertPausedLeft.reset();
    startAlertTimer(std::max(minimumResume, left));
}

void NotchModel::pauseRunningAlertCountdown()
{
    if (!m_alertDeadline || !m_alert)
        return;
    const double left = std::max(0.0, double(NotchClock::now().msecsTo(*m_alertDeadline)) / 1000.0);
    pauseAlertCountdown(left, m_alert->duration);
}

void NotchModel::setAlertHeld(bool held, const QString &cardID)
{
    if (!m_alert || m_alert->id != cardID || m_alert->sticky)
        return;
    if (m_alertHeld == held)
        return;
    m_alertHeld = held;
    if (held) {
        pauseRunningAlertCountdown();
        return;
    }
    if (m_alertHovered || !m_alertPausedLeft)
        return;
    resumeAlertCountdown();
}

void NotchModel::setAlertHovered(bool hovering)
{
    if (!m_alert)
        return;
    if (onAlertHover)
        onAlertHover(hovering);
    m_alertHovered = hovering;
    if (m_alert->sticky)
        return;
    if (hovering) {
        pauseRunningAlertCountdown();
        return;
    }
    if (m_alertHeld || !m_alertPausedLeft)
        return;
    resumeAlertCountdown();
}

void NotchModel::bumpAlertRepeat(qint64 count)
{
    if (!m_alert)
        return;
    AlertCardModel card = *m_alert;
    card.setCount(count < 2 ? 1 : count);
    withAnimation(NotchAnimation::springOf(DS::Spring{0.2, 1.0, 0, 1.0}),
                  [&] { assign(m_alert, std::optional<AlertCardModel>(card), &NotchModel::alertChanged); });
    if (card.sticky)
        return;
    if (m_alertPausedLeft)
        pauseAlertCountdown(card.duration, card.duration);
    else
        startAlertTimer(card.duration);
}

AlertCardSize NotchModel::effectiveAlertCardSize()
{
    if (m_alert && !m_alert->secondary().isEmpty())
        return AlertCardSize::regular;
    return m_settings.value(Keys::alertCardSize);
}

} // namespace quendle
