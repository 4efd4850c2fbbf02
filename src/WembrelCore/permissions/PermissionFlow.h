#pragma once

#include "WembrelCore/permissions/PermissionGuide.h"

#include <QDateTime>

#include <optional>
#include <variant>

namespace quendle {

// What a permission's card shows while it is being granted.
struct PermissionFlowState {
    enum class Kind { waitingInSettings, notRequested, waitingForPrompt, needsRelaunch, granted, denied };
    Kind kind = Kind::notRequested;
    // For waitingInSettings: still inside the check window.
    bool checking = false;

    static PermissionFlowState waitingInSettings(bool checking) { return {Kind::waitingInSettings, checking}; }
    static PermissionFlowState of(Kind kind) { return {kind, false}; }

    friend bool operator==(const PermissionFlowState &, const PermissionFlowState &) = default;
};

// Follows one request for a permission from asking to granted, denied or abandoned.
struct PermissionFlow {
    struct Idle {
        friend bool operator==(const Idle &, const Idle &) = default;
    };
    struct Prompted {
        QDateTime since;
        friend bool operator==(const Prompted &, const Prompted &) = default;
    };
    struct InSettings {
        QDateTime since;
        friend bool operator==(const InSettings &, const InSettings &) = default;
    };
    using Phase = std::variant<Idle, Prompted, InSettings>;

    // How long after the last activity the flow still counts as in progress.
    static constexpr double checkWindow = 90;
    // Pause between two re-checks while a flow asks for checking.
    static constexpr double checkInterval = 1;

    Phase phase = Idle{};
    std::optional<QDateTime> lastActive;

    void prompted(const QDateTime &at);
    void openedSettings(const QDateTime &at);
    void becameActive(const QDateTime &at);
    void reset();

    bool shouldCheck(const PermissionGuide &guide, PermissionState status, const QDateTime &now) const;
    PermissionFlowState state(const PermissionGuide &guide, PermissionState status, const QDateTime &now) const;

    friend bool operator==(const PermissionFlow &, const PermissionFlow &) = default;

private:
    bool withinWindow(const QDateTime &now) const;
    PermissionFlowState settingsState(const PermissionGuide &guide, const QDateTime &since, const QDateTime &now) const;
};

} // namespace quendle
