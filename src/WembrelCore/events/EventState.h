#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace quendle {

// The event policy's memory of what is on screen.
struct EventState {
    // The event shown as a card or ear confirmation, and until when.
    struct Visible {
        QString kind;
        QString key;
        int count = 1;
        friend bool operator==(const Visible &, const Visible &) = default;
    };

    std::optional<Visible> visible;
    // When each coalescing key was last shown.
    QHash<QString, QDateTime> lastShown;

    friend bool operator==(const EventState &, const EventState &) = default;
};

// Whether the alert card's keyboard shortcut is held down.
struct CardShortcutState {
    bool held = false;
    friend bool operator==(const CardShortcutState &, const CardShortcutState &) = default;
};

} // namespace quendle
