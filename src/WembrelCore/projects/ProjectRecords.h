#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/projects/ProjectSource.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quendle {

// One repository's status as git's porcelain output reports it.
struct GitStatus {
    std::optional<QString> branch;
    std::optional<QString> upstream;
    bool isDetached = false;
    int ahead = 0;
    int behind = 0;
    int staged = 0;
    int unstaged = 0;
    int untracked = 0;
    int conflicted = 0;
    friend bool operator==(const GitStatus &, const GitStatus &) = default;
};

// Spaces out the refreshes of watched repositories.
struct RepoDebouncer {
    double window = 0;
    QStringList repos;
    QHash<QString, QDateTime> pending;
    QHash<QString, QDateTime> lastRun;
    QHash<QString, double> cooldown;
    double floor = 0;
    friend bool operator==(const RepoDebouncer &, const RepoDebouncer &) = default;
};

// The latest workflow run of a repository's branch.
struct CIRun {
    qint64 id = 0;
    QString status;
    std::optional<QString> conclusion;
    QString name;
    QString url;
    QString branch;
    friend bool operator==(const CIRun &, const CIRun &) = default;
};

// The last CI status seen per repository.
struct CITracker {
    QHash<QString, CIRun> lastStatus;
    friend bool operator==(const CITracker &, const CITracker &) = default;
};

// The review requests already known; absent until the first answer.
struct ReviewTracker {
    std::optional<QStringList> known;
    friend bool operator==(const ReviewTracker &, const ReviewTracker &) = default;
};

// Which repositories stay watched for CI after their commits were pushed.
struct CIWatchList {
    double hold = 0;
    QHash<QString, QDateTime> lastAhead;
    friend bool operator==(const CIWatchList &, const CIWatchList &) = default;
};

// The latest thing known to have happened in a project.
struct ProjectActivity {
    QString kind;
    QDateTime at;
    std::optional<QString> via;
    friend bool operator==(const ProjectActivity &, const ProjectActivity &) = default;
};

// One observation of a folder, before merging.
struct ProjectSighting {
    QString path;
    std::optional<ProjectSource> source;
    std::optional<ProjectActivity> activity;
    friend bool operator==(const ProjectSighting &, const ProjectSighting &) = default;
};

// One chip of the needs-you strip.
struct NeedsYouChip {
    enum class Kind { ciFailed, reviews, pull };
    Kind kind = Kind::ciFailed;
    QString title;
    std::optional<QString> path;
    friend bool operator==(const NeedsYouChip &, const NeedsYouChip &) = default;
};

// What inspecting a project folder finds.
struct ProjectInfo {
    QUrl url;
    QString name;
    std::optional<QString> packageManager;
    std::optional<Brand> logo;
    friend bool operator==(const ProjectInfo &, const ProjectInfo &) = default;
};

namespace EditorRecents {

// A folder an editor opened recently.
struct Entry {
    QString path;
    std::optional<QDateTime> opened;
    friend bool operator==(const Entry &, const Entry &) = default;
};

} // namespace EditorRecents

// A project as discovery knows it.
struct DiscoveredProject {
    QString path;
    QString name;
    QList<ProjectSource> sources;
    bool isRepo = false;
    std::optional<ProjectActivity> activity;
    friend bool operator==(const DiscoveredProject &, const DiscoveredProject &) = default;
};

} // namespace quendle
