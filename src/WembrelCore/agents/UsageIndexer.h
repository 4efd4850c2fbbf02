#pragma once

#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/TokenUsage.h"
#include "WembrelCore/agents/UsageAggregator.h"
#include "WembrelCore/agents/UsageLimits.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace quendle {

// The usage index of the coding agents' transcripts: per-record tokens of the
// last 90 days, read positions, session entries, step feeds and Codex limits.
// Two files beside each other: the snapshot (read positions and Codex parser
// states) and the records file (one usage record per line, appended).
class UsageIndexer
{
public:
    // The indexer's line and file counters.
    struct Stats {
        qint64 parsedLines = 0;
        qint64 skippedLines = 0;
        qint64 files = 0;
        friend bool operator==(const Stats &, const Stats &) = default;
    };

    // One indexed transcript file.
    struct SessionFile {
        AgentKind agent = AgentKind::claudeCode;
        std::optional<QString> project;
        QDateTime lastWrite;
        std::optional<QString> branch;
        std::optional<QString> folder;
        friend bool operator==(const SessionFile &, const SessionFile &) = default;
    };

    // The decoded snapshot file.
    struct Snapshot {
        int version = 3;
        QHash<QString, TailState> tails;
        QHash<QString, CodexParser::State> codex;
        std::optional<QList<UsageRecord>> records;

        QByteArray encode() const;
        // None for anything but a whole, well-typed snapshot.
        static std::optional<Snapshot> decode(const QByteArray &bytes);
    };

    using Clock = std::function<QDateTime()>;
    // The environment: a variable's value, or none.
    using Env = std::function<std::optional<QString>(const QString &name)>;

    static constexpr double retention = 7776000; // 90 days
    static constexpr int snapshotVersion = 3;
    static constexpr qint64 readBytes = 4194304;
    static constexpr int maxReadsPerFile = 10000;
    static constexpr int saveEvery = 64;
    static constexpr int claudeDepth = 8;
    static constexpr int codexDepth = 5;

    UsageIndexer(const QString &claudeRoot, const QString &codexRoot, const QString &storeURL, Clock clock = {});
    UsageIndexer(const UsageIndexer &) = delete;
    UsageIndexer &operator=(const UsageIndexer &) = delete;

    // The Claude Code projects folder and the Codex sessions folder.
    static std::pair<QString, QString> defaultRoots(const QString &home, const Env &env);

    const QString &claudeRoot() const { return m_claudeRoot; }
    const QString &codexRoot() const { return m_codexRoot; }
    const QString &storeURL() const { return m_storeURL; }
    QString recordsURL() const;
    static QString canonical(const QString &path);

    // Appends the unsaved records and writes the snapshot; false with `error` on failure.
    bool save(QString *error = nullptr);

    template <typename Body>
    auto withAggregator(Body &&body)
    {
        std::lock_guard lock(m_lock);
        return body(std::as_const(m_aggregator));
    }

    // Plain reads without the lock, for the queue that runs the scans.
    const UsageAggregator &aggregator() const { return m_aggregator; }
    const Stats &stats() const { return m_stats; }
    const QHash<QString, SessionFile> &sessionFiles() const { return m_sessionFiles; }

    // Reader threads of a pass: 0 chooses from the machine and the bytes to read,
    // 1 reads in the caller's thread, more always starts that many.
    void setWorkers(int workers);

    // The scan.
    void indexAll();
    QStringList index(const QStringList &paths);

    // Claude Code project folders (process-wide cache).
    static std::optional<QString> projectPath(const QString &claudeDir);
    static QStringList knownProjectPaths();
    static std::optional<QString> projectName(const QString &path, AgentKind agent);
    static std::optional<QString> projectFolder(const QString &path);
    // The uncached walk below `folder`; `budget` is shared by the whole walk.
    static std::optional<QString> findProjectPath(const QString &folder, const QString &remaining, int level,
                                                  int &budget, const QString &home);
    // The way Claude Code names a project's folder.
    static QString normalizeProjectDir(const QString &text);
    // Folders whose listing the desktop guards (Desktop, Documents, Downloads).
    static bool isPrivacyProtected(const QString &path, const QString &home);

    // Session files, step feeds and Codex limits.
    static QString mainTranscriptPath(const QString &path);
    static QString sessionID(const QString &path);
    QHash<QString, SessionFile> sessionFiles(const QStringList &paths);
    QHash<QString, SessionFile> sessionFilesSnapshot();
    QHash<QString, QString> transcripts(const QSet<QString> &sessionIDs);
    void setSteps(bool enabled);
    QHash<QString, SessionSteps> stepsSnapshot();
    QHash<QString, SessionSteps> backfillSteps(const QSet<QString> &sessionIDs, qint64 window);
    std::optional<ProviderUsage> latestCodexLimits();

    // For tests and the benchmark: what the index holds besides the aggregator.
    QHash<QString, TailState> tailsSnapshot();
    QHash<QString, CodexParser::State> codexSnapshot();
    qsizetype unsavedCount();

private:
    struct FileJob;
    struct FileResult;

    void load();
    bool saveLocked(QString *error);
    bool rewriteRecords(QString *error);
    QDateTime now() const;
    QStringList pass(const QList<std::pair<QString, AgentKind>> &files);
    FileJob jobFor(const QString &path, AgentKind agent, bool stepsOn, const QDateTime &cutoff) const;
    void merge(const FileJob &job, FileResult &result, QStringList &changed);
    static FileResult scanFile(const FileJob &job, QByteArray &buffer);
    static QList<std::pair<QString, AgentKind>> listRoot(const QString &root, AgentKind agent, int depth);

    QString m_claudeRoot;
    QString m_codexRoot;
    QString m_storeURL;
    Clock m_clock;
    int m_workers = 0;

    UsageAggregator m_aggregator;
    Stats m_stats;
    QHash<QString, SessionFile> m_sessionFiles;
    QHash<QString, TailState> m_tails;
    QHash<QString, CodexParser::State> m_codex;
    // The record lines not yet appended, in the order they were first taken; one per record key.
    QHash<quint64, qsizetype> m_unsavedSlot;
    QList<QByteArray> m_unsavedLines;
    std::mutex m_lock;
    QHash<QString, QString> m_lastProjectByPath;
    QHash<QString, QString> m_lastBranchByPath;
    bool m_stepsOn = false;
    AgentStepIndex m_stepIndex;
};

} // namespace quendle
