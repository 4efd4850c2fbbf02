#pragma once

#include "WembrelCore/permissions/PermissionID.h"

#include <QString>
#include <QStringList>

namespace quendle {

// How the user grants one permission, how the app learns the answer, and
// which settings links open its pane.
struct PermissionGuide {
    enum class Grant { prompt, promptThenSettings, settingsAdd };
    enum class Detection { callback, recheck, afterRelaunch };

    PermissionID id = PermissionID::accessibility;
    Grant grant = Grant::prompt;
    Detection detection = Detection::callback;
    // Tried in order; the first that opens wins.
    QStringList links;

    static const QString privacyRoot;

    static PermissionGuide guide(PermissionID id, const QString &bundleID);
    QString paneTitle(int macOSMajor) const;
    // The breadcrumb the user follows in the system settings.
    QString path(int macOSMajor) const;

    friend bool operator==(const PermissionGuide &, const PermissionGuide &) = default;
};

} // namespace quendle
