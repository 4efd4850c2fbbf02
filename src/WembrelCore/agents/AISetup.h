#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

namespace AISetup {

enum class Severity { error = 0, warning = 1 };

// One entry listed under an area of the setup report.
struct Item {
    QString title;
    QString detail;
    std::optional<QString> path;
    friend bool operator==(const Item &, const Item &) = default;
};

// One problem the setup scan found.
struct Issue {
    QString id;
    Severity severity = Severity::warning;
    QString title;
    QString detail;
    std::optional<QString> path;
    QString explanation;
    friend bool operator==(const Issue &, const Issue &) = default;
};

// What the application hands to the scan. The hook and statusline writers are
// present when the application expects its own pieces to be installed.
struct Input {
    QStringList projects;
    std::optional<QString> hooks;
    std::optional<QString> statusline;
    QStringList processEnv;
    QHash<QString, QString> versions;
    friend bool operator==(const Input &, const Input &) = default;
};

} // namespace AISetup

namespace AICleanup {

// One leftover worktree or branch the cleanup can remove.
struct Item {
    QString id;
    QString path;
    std::optional<QString> lock;
    std::optional<QString> branch;
    std::optional<bool> merged;
    friend bool operator==(const Item &, const Item &) = default;
};

// The result of one removal.
struct Outcome {
    struct Failure {
        QString path;
        QString reason;
        friend bool operator==(const Failure &, const Failure &) = default;
    };

    int deleted = 0;
    int trashed = 0;
    QList<Failure> failures;
    QDateTime finishedAt = QDateTime::currentDateTimeUtc();
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

} // namespace AICleanup

} // namespace quendle
