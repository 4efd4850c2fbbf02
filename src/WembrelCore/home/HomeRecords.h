#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace quendle {

// One mounted volume.
struct VolumeFacts {
    QUrl url;
    QString name;
    bool isLocal = false;
    std::optional<bool> isInternal;
    bool isRemovable = false;
    bool isEjectable = false;
    bool isRoot = false;
    friend bool operator==(const VolumeFacts &, const VolumeFacts &) = default;
};

// Whether the network is reachable; absent while not yet known.
struct NetworkReachability {
    std::optional<bool> online;
    std::optional<QDateTime> offlineSince;
    friend bool operator==(const NetworkReachability &, const NetworkReachability &) = default;
};

// A two-tap confirmation.
struct ConfirmArm {
    static constexpr double window = 3.0;
    static constexpr double minDelay = 0.5;
    std::optional<QDateTime> armedAt;
    friend bool operator==(const ConfirmArm &, const ConfirmArm &) = default;
};

// What the quick toggles card shows.
struct QuickTogglesModel {
    std::optional<bool> dark;
    std::optional<bool> desktopShown;
    std::optional<qint64> trashBytes;
    std::optional<QString> notice;
    std::optional<QString> noticeToggle;
    std::optional<ConfirmArm> arm;
    std::optional<QDateTime> trashCountedAt;
    bool trashArmed = false;
    bool askingConsent = false;
    bool trashCounted = false;
    QList<VolumeFacts> disks;
    QSet<QString> working;
    friend bool operator==(const QuickTogglesModel &, const QuickTogglesModel &) = default;
};

} // namespace quendle
