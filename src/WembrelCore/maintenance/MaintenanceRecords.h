#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace quendle {

// A folder inside which cleaning may act; some roots only count when their folder has a given name.
struct CleanupRoot {
    QString path;
    std::optional<QString> requiredName;
    friend bool operator==(const CleanupRoot &, const CleanupRoot &) = default;
};

namespace AdminRemoval {

// One thing to remove with administrator rights.
struct Item {
    std::optional<QString> path;
    std::optional<QString> label;
    std::optional<QString> receiptID;
    friend bool operator==(const Item &, const Item &) = default;
};

} // namespace AdminRemoval

// One application bundle.
struct AppIdentity {
    QString bundleID;
    QString name;
    std::optional<QString> executable;
    std::optional<QString> teamID;
    QStringList appGroups;
    QString path;
    std::optional<QString> version;
    friend bool operator==(const AppIdentity &, const AppIdentity &) = default;
};

// One file or setting an application left behind.
struct Leftover {
    QString path;
    std::optional<QString> launchLabel;
    std::optional<QString> receiptID;
    std::optional<qint64> bytes;
    friend bool operator==(const Leftover &, const Leftover &) = default;
};

// Notices applications that disappeared.
struct AppRemovalDetector {
    QHash<QString, AppIdentity> known;
    QHash<QString, std::pair<AppIdentity, QDateTime>> pending;
    friend bool operator==(const AppRemovalDetector &, const AppRemovalDetector &) = default;
};

// The persisted application inventory.
struct AppIndexFile {
    QList<AppIdentity> apps;
    std::optional<QHash<QString, double>> stamps;
    std::optional<QHash<QString, qint64>> sizes;
    friend bool operator==(const AppIndexFile &, const AppIndexFile &) = default;
};

// One cleanable item.
struct CleanTarget {
    QString id;
    QString title;
    QString category;
    std::optional<QUrl> url;
    QStringList skipWhileRunning;
    std::optional<QString> runningName;
    std::optional<QString> note;
    std::optional<qint64> bytes;
    friend bool operator==(const CleanTarget &, const CleanTarget &) = default;
};

// Facts about the entries of the folders that may hold an application's leftovers.
struct MatchIndex {
    struct Launchd {
        std::optional<QString> label;
        std::optional<QString> program;
        friend bool operator==(const Launchd &, const Launchd &) = default;
    };

    QHash<QString, Launchd> launchd;
    QHash<QString, QString> pluginIDs;
    QHash<QString, QString> containerIDs;
    friend bool operator==(const MatchIndex &, const MatchIndex &) = default;
};

// Finds and grades an application's leftovers.
struct LeftoverMatcher {
    QString home;
    QList<AppIdentity> others;
    std::optional<QHash<QString, QStringList>> listings;
    std::optional<MatchIndex> index;
    friend bool operator==(const LeftoverMatcher &, const LeftoverMatcher &) = default;
};

// One launch property list found by the scan.
struct LaunchItem {
    QString path;
    QString label;
    std::optional<QString> program;
    friend bool operator==(const LaunchItem &, const LaunchItem &) = default;
};

} // namespace quendle
