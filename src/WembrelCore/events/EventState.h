#pragma once

#include "WembrelCore/events/AppEvent.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

// The event policy's memory of what is on screen and when each kind and key
// last showed.
struct EventState {
    struct Visible {
        QString kind;
        QString key;
        int count = 1;
        friend bool operator==(const Visible &, const Visible &) = default;
    };

    std::optional<Visible> visible;
    // kind + "|" + coalesce key -> date of the last showing or merge.
    QHash<QString, QDateTime> lastShown;

    static QString entryKey(const QString &kind, const QString &key) { return kind + u'|' + key; }

    void didShow(const AppEvent &event);
    // The count now on screen.
    int didCoalesce(const AppEvent &event);
    void didHide() { visible.reset(); }
    // Drops the entries at least `horizon` seconds older than `now`: no window
    // that long or shorter can still see them. Entries dated after `now` stay.
    void forgetOlderThan(const QDateTime &now, double horizon);

    friend bool operator==(const EventState &, const EventState &) = default;
};

// Whether the alert card's two global keys are bound.
struct CardShortcutState {
    bool held = false;

    void hover(bool inside, bool enabled) { held = inside && enabled; }
    void cardHidden() { held = false; }
    void cardReplaced() { held = false; }

    friend bool operator==(const CardShortcutState &, const CardShortcutState &) = default;
};

} // namespace quendle
