#include "Wembrel/events/EventCenter.h"

#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/events/EventPolicy.h"
#include "WembrelCore/events/EventSettings.h"
#include "WembrelCore/hotkeys/HotkeyBinder.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>

namespace quendle {

EventCenter::~EventCenter()
{
    if (m_notch) {
        m_notch->onAlertHidden = {};
        m_notch->onAlertHover = {};
        m_notch->onAlertPresented = {};
        m_notch->onAlertReplaced = {};
    }
    if (m_hotkeys && m_keysBound) {
        m_hotkeys->unbind(primaryKeyID);
        m_hotkeys->unbind(dismissKeyID);
    }
}

void EventCenter::attach(NotchModel *notch, SettingsStore *settings, HotkeyBinder *hotkeys)
{
    m_notch = notch;
    m_settings = settings;
    m_hotkeys = hotkeys;
    if (!notch)
        return;
    // The centre outlives nothing it does not own: it clears these callbacks when it goes.
    notch->onAlertHidden = [this] { alertHidden(); };
    notch->onAlertHover = [this](bool inside) { alertHover(inside); };
    notch->onAlertPresented = [this] { alertPresented(); };
    notch->onAlertReplaced = [this] { alertReplaced(); };
}

EventDecision EventCenter::decide(const AppEvent &event, std::optional<double> callerDuration, SettingsStore &settings)
{
    if (m_earUntil && event.date >= *m_earUntil) {
        m_state.visible.reset();
        m_earUntil.reset();
        m_visibleStyle.reset();
    }
    const EventSettings es = settings.eventSettings(event.kind, callerDuration);
    m_horizon = std::max({EventPolicy::longestWindow, es.rateLimit, es.coalesceWindow});
    return EventPolicy::decide(event, m_state, es, event.date);
}

void EventCenter::forgetOld(const QDateTime &now)
{
    m_state.forgetOlderThan(now, std::max(EventPolicy::longestWindow, m_horizon));
}

void EventCenter::didPresent(const AppEvent &event, EventStyle style, double duration)
{
    forgetOld(event.date);
    m_state.didShow(event);
    m_visibleStyle = style;
    if (style == EventStyle::ear) {
        m_earUntil = event.date.addMSecs(qint64(duration * 1000));
        presented();
    } else {
        m_earUntil.reset();
    }
}

int EventCenter::didCoalesce(const AppEvent &event, double duration)
{
    forgetOld(event.date);
    const int count = m_state.didCoalesce(event);
    if (m_visibleStyle == EventStyle::ear)
        m_earUntil = event.date.addMSecs(qint64(duration * 1000));
    return count;
}

void EventCenter::presented()
{
    if (m_notch && m_notch->presentation() == NotchPresentation::expanded)
        return;
    if (onPresent)
        onPresent();
}

void EventCenter::alertPresented() { presented(); }

void EventCenter::alertReplaced()
{
    m_shortcuts.cardReplaced();
    syncCardKeys();
}

void EventCenter::alertHover(bool inside)
{
    const bool enabled = m_settings ? m_settings->value(Keys::eventKeyboardShortcuts) : true;
    m_shortcuts.hover(inside, enabled);
    syncCardKeys();
}

void EventCenter::alertHidden()
{
    if (m_visibleStyle == EventStyle::card) {
        m_state.didHide();
        m_visibleStyle.reset();
    }
    m_shortcuts.cardHidden();
    syncCardKeys();
}

void EventCenter::syncCardKeys()
{
    if (!m_hotkeys)
        return;
    if (m_shortcuts.held && m_notch) {
        QPointer<NotchModel> notch = m_notch;
        m_hotkeys->bind(primaryKeyID, KeyCombo{36, KeyModifiers::command()}, [notch] {
            if (!notch)
                return;
            // The card goes before its action runs.
            const std::function<void()> action = notch->alertAction();
            notch->clearAlert();
            if (action)
                action();
        });
        m_hotkeys->bind(dismissKeyID, KeyCombo{53, {}}, [notch] {
            if (notch)
                notch->clearAlert();
        });
        m_keysBound = true;
    } else {
        m_hotkeys->unbind(primaryKeyID);
        m_hotkeys->unbind(dismissKeyID);
        m_keysBound = false;
    }
}

} // namespace quendle
