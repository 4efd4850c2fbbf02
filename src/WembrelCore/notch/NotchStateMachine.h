#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/notch/NotchGeometry.h"

#include <QList>
#include <QString>

namespace quendle {

// One input to the open/close reducer. Three kinds carry a flag; the others
// carry none (their flag is always false, so equality stays by kind).
struct NotchEvent {
    enum class Kind {
        activityChanged,
        pin,
        alertChanged,
        hoverEnter,
        hoverExit,
        dwellElapsed,
        collapseElapsed,
        click,
        escape,
        dragEnter,
        dragExit,
    };

    Kind kind = Kind::hoverEnter;
    bool flag = false;

    static NotchEvent activityChanged(bool hasActivity) { return {Kind::activityChanged, hasActivity}; }
    static NotchEvent pin(bool pinned) { return {Kind::pin, pinned}; }
    static NotchEvent alertChanged(bool showing) { return {Kind::alertChanged, showing}; }
    static NotchEvent hoverEnter() { return {Kind::hoverEnter, false}; }
    static NotchEvent hoverExit() { return {Kind::hoverExit, false}; }
    static NotchEvent dwellElapsed() { return {Kind::dwellElapsed, false}; }
    static NotchEvent collapseElapsed() { return {Kind::collapseElapsed, false}; }
    static NotchEvent click() { return {Kind::click, false}; }
    static NotchEvent escape() { return {Kind::escape, false}; }
    static NotchEvent dragEnter() { return {Kind::dragEnter, false}; }
    static NotchEvent dragExit() { return {Kind::dragExit, false}; }

    // Log form: the case name with its payload, e.g. "pin(true)".
    QString text() const;

    friend bool operator==(const NotchEvent &, const NotchEvent &) = default;
};

template <>
struct EnumNames<NotchEvent::Kind> {
    using K = NotchEvent::Kind;
    static constexpr std::array<std::pair<K, std::string_view>, 11> items{{
        {K::activityChanged, "activityChanged"},
        {K::pin, "pin"},
        {K::alertChanged, "alertChanged"},
        {K::hoverEnter, "hoverEnter"},
        {K::hoverExit, "hoverExit"},
        {K::dwellElapsed, "dwellElapsed"},
        {K::collapseElapsed, "collapseElapsed"},
        {K::click, "click"},
        {K::escape, "escape"},
        {K::dragEnter, "dragEnter"},
        {K::dragExit, "dragExit"},
    }};
};

// A timer request the reducer hands to its owner.
enum class NotchEffect { startDwellTimer, cancelDwellTimer, startCollapseTimer, cancelCollapseTimer };

template <>
struct EnumNames<NotchEffect> {
    static constexpr std::array<std::pair<NotchEffect, std::string_view>, 4> items{{
        {NotchEffect::startDwellTimer, "startDwellTimer"},
        {NotchEffect::cancelDwellTimer, "cancelDwellTimer"},
        {NotchEffect::startCollapseTimer, "startCollapseTimer"},
        {NotchEffect::cancelCollapseTimer, "cancelCollapseTimer"},
    }};
};

// The pure reducer deciding when the notch opens and closes. It knows no time:
// it asks its owner for dwell and collapse timers and is told when they end.
class NotchStateMachine {
public:
    NotchStateMachine() = default;

    NotchPresentation presentation() const { return m_presentation; }
    bool openOnHover() const { return m_openOnHover; }
    void setOpenOnHover(bool on) { m_openOnHover = on; }

    bool hovering() const { return m_hovering; }
    bool dwellPending() const { return m_dwellPending; }
    bool collapsePending() const { return m_collapsePending; }
    bool dragging() const { return m_dragging; }
    bool pinned() const { return m_pinned; }
    bool hasActivity() const { return m_hasActivity; }
    bool alertShowing() const { return m_alertShowing; }

    // Drops the pin without starting a collapse (used when the owner resets).
    void releasePin() { m_pinned = false; }

    // Applies one event; the owner carries out the effects in order.
    QList<NotchEffect> handle(const NotchEvent &event);

private:
    NotchPresentation resting() const
    {
        return m_hasActivity ? NotchPresentation::ears : NotchPresentation::closed;
    }

    NotchPresentation m_presentation = NotchPresentation::closed;
    bool m_openOnHover = true;
    bool m_hovering = false;
    bool m_dwellPending = false;
    bool m_collapsePending = false;
    bool m_dragging = false;
    bool m_pinned = false;
    bool m_hasActivity = false;
    bool m_alertShowing = false;
};

} // namespace quendle
