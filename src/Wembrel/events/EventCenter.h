#pragma once

#include "WembrelCore/events/AppEvent.h"
#include "WembrelCore/events/EventDecision.h"
#include "WembrelCore/events/EventState.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

namespace quendle {

class HotkeyBinder;
class NotchModel;
class SettingsStore;

// The application's owner of the event policy's memory: which event is on
// screen and until when an ear confirmation lasts. It follows the notch's
// alert card and, while the pointer rests on a card, binds command-Return
// and Escape to it. Main thread only.
class EventCenter {
public:
    EventCenter() = default;
    ~EventCenter();
    EventCenter(const EventCenter &) = delete;
    EventCenter &operator=(const EventCenter &) = delete;

    static inline const QString primaryKeyID = QStringLiteral("card.primary");
    static inline const QString dismissKeyID = QStringLiteral("card.dismiss");

    // Follows the notch's card through its four callbacks.
    void attach(NotchModel *notch, SettingsStore *settings, HotkeyBinder *hotkeys);

    EventDecision decide(const AppEvent &event, std::optional<double> callerDuration, SettingsStore &settings);
    void didPresent(const AppEvent &event, EventStyle style, double duration);
    // The count now on screen.
    int didCoalesce(const AppEvent &event, double duration);

    void alertPresented();
    void alertReplaced();
    void alertHover(bool inside);
    void alertHidden();

    // Tells the hover cards that a toast showed (not while the panel is open).
    std::function<void()> onPresent;

    const EventState &state() const { return m_state; }
    std::optional<QDateTime> earUntil() const { return m_earUntil; }
    std::optional<EventStyle> visibleStyle() const { return m_visibleStyle; }
    const CardShortcutState &shortcuts() const { return m_shortcuts; }

private:
    void presented();
    void syncCardKeys();
    void forgetOld(const QDateTime &now);

    EventState m_state;
    std::optional<QDateTime> m_earUntil;
    std::optional<EventStyle> m_visibleStyle;
    QPointer<NotchModel> m_notch;
    SettingsStore *m_settings = nullptr;
    HotkeyBinder *m_hotkeys = nullptr;
    CardShortcutState m_shortcuts;
    bool m_keysBound = false;
    // The windows of the event at hand, so that a stored longer one still counts.
    double m_horizon = 0;
};

} // namespace quendle
