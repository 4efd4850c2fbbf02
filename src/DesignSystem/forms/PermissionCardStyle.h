#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace quendle {

// Where a permission request stands, as the card is told by its owner.
struct PermissionCardState {
    enum class Kind { waitingInSettings, notRequested, granted, denied, unavailable, info, waiting, needsRelaunch, settingsOnly };

    Kind kind = Kind::notRequested;
    // Only for waitingInSettings: a fresh check is running.
    bool checking = false;

    static PermissionCardState waitingInSettings(bool checking) { return {Kind::waitingInSettings, checking}; }
    static PermissionCardState of(Kind kind) { return {kind, false}; }

    friend bool operator==(const PermissionCardState &a, const PermissionCardState &b)
    {
        return a.kind == b.kind && (a.kind != Kind::waitingInSettings || a.checking == b.checking);
    }
};

// The texts, tone and buttons of a permission card for one state.
struct PermissionCardStyle {
    enum class Tone { neutral, ok, warn };

    std::optional<QString> status; // none hides the whole status block
    Tone tone = Tone::neutral;
    QString action;
    bool actionEnabled = true;
    std::optional<QString> secondary;
    bool busy = false;
    std::optional<QString> link;

    // The one place where a permission card's words are chosen.
    static PermissionCardStyle resolve(const PermissionCardState &state);

    friend bool operator==(const PermissionCardStyle &, const PermissionCardStyle &) = default;
};

} // namespace quendle
