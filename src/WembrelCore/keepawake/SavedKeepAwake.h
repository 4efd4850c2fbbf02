#pragma once

#include "WembrelCore/keepawake/KeepAwakeSession.h"
#include "WembrelCore/settings/ProcessStamp.h"

namespace quendle {

// A keep-awake hold together with the stamp of the run that saved it, so the
// next run can decide whether the hold comes back.
struct SavedKeepAwake {
    KeepAwakeSession session;
    ProcessStamp saved;

    // How long after a recorded quit an open-ended hold may still resume.
    static constexpr double relaunchWindow = 120;

    // None for holds that are never saved (while a process or dev servers run).
    static std::optional<SavedKeepAwake> make(const KeepAwakeSession &session, const ProcessStamp &saved);

    // The saved session, unchanged, when it should resume in the run stamped
    // now, given the last recorded quit; none otherwise.
    std::optional<KeepAwakeSession> resumed(const ProcessStamp &now, const std::optional<ProcessStamp> &quit) const;

    QJsonObject toJson() const;
    static std::optional<SavedKeepAwake> fromJson(const QJsonObject &object);

    friend bool operator==(const SavedKeepAwake &, const SavedKeepAwake &) = default;
};

} // namespace quendle
