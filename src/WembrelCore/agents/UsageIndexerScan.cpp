#include "WembrelCore/agents/UsageIndexer.h"

#include "WembrelCore/agents/AgentStepExtractor.h"
#include "WembrelCore/agents/ClaudeCodeParser.h"
#include "WembrelCore/agents/GitBranchSniffer.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace quendle {

// What one file's pass needs of the index, copied out before it runs.
struct UsageIndexer::FileJob {
    QString path;
    AgentKind agent = AgentKind::claudeCode;
    std::optional<TailState> tail;
    std::optional<CodexParser::State> codex;
    bool steps = false;
    // Records before this are counted but not kept.
    QDateTime cutoff;
};

// What one file's pass found, merged back into the index in the pass's order.
struct UsageIndexer::FileResult {
    bool statOk = false;
    QDateTime lastWrite;
    std::optional<QString> projectGuess;
    std::optional<QString> folder;
    std::optional<TailState> tail;
    std::optional<CodexParser::State> codex;
    // The records kept, each with its key and its line for the records file, made
    // here so that the pass's one merging thread only files them.
    QList<UsageRecord> records;
    QList<quint64> keys;
    QList<QByteArray> lines;
    qint64 parsed = 0;
    std::optional<QString> lastProject;
    qint64 skipped = 0;
    std::optional<QString> lastBranch;
    QList<AgentStepExtractor::Event> steps;
    bool changed = false;
};

namespace {

// Below this many unread bytes a pass reads in the caller's thread.
constexpr qint64 kScanParallelBytes = 16 * 1024 * 1024;

bool scanIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The cheap shape check before any JSON is read: "{" first, "}" last, blanks aside.
bool scanLooksLikeObject(QByteArrayView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && scanIsBlank(line[begin]))
        ++begin;
    while (end > begin && scanIsBlank(line[end - 1]))
        --end;
    return begin < end && line[begin] == '{' && line[end - 1] == '}';
}

void scanWalk(const QByteArray &folder, int level, int deepest, AgentKind agent,
              QList<std::pair<QString, AgentKind>> &out)
{
    // The folder's items lie one level below it.
    if (level + 1 > deepest)
        return;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.')
            continue; // hidden, and "." and ".."
        const QByteArray path = folder + '/' + name;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::lstat(path.constData(), &st) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR) {
            scanWalk(path, level + 1, deepest, agent, out);
            continue;
        }
        const size_t length = std::strlen(name);
        if (length < 7 || std::memcmp(name + length - 6, ".jsonl", 6) != 0)
            continue;
        const QString text = QFile::decodeName(path);
        out.append({type == DT_LNK ? UsageIndexer::canonical(text) : text, agent});
    }
    ::closedir(dir);
}

} // namespace

QList<std::pair<QString, AgentKind>> UsageIndexer::listRoot(const QString &root, AgentKind agent, int depth)
{
    QList<std::pair<QString, AgentKind>> out;
    QByteArray native = QFile::encodeName(root);
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    scanWalk(native, 0, depth, agent, out);
    return out;
}

UsageIndexer::FileResult UsageIndexer::scanFile(const FileJob &job, QByteArray &buffer)
{
    FileResult result;
    struct stat st {};
    if (::stat(QFile::encodeName(job.path).constData(), &st) != 0)
        return result;
    result.statOk = true;
    result.lastWrite = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec), Qt::UTC);
    result.projectGuess = projectName(job.path, job.agent);
    if (job.agent == AgentKind::claudeCode)
        result.folder = projectFolder(job.path);

    std::optional<TailState> tail = job.tail;
    std::optional<CodexParser::State> codex = job.codex;
    const bool steps = job.steps && mainTranscriptPath(job.path) == job.path;
    // The reader's one buffer: a read's lines are handled before the next read reuses it.
    for (int reads = 0; reads < maxReadsPerFile; ++reads) {
        JSONLTailer::RawRead read = JSONLTailer::readRaw(job.path, tail, readBytes, std::move(buffer));
        if (tail && (read.state.offset < tail->offset || read.state.inode != tail->inode))
            codex.reset(); // truncated or replaced: its running totals no longer apply
        tail = read.state;
        for (const QByteArrayView line : read.lines) {
            if (!scanLooksLikeObject(line)) {
                ++result.skipped;
                continue;
            }
            if (steps) {
                result.steps += job.agent == AgentKind::codex ? AgentStepExtractor::codex(line)
                                                              : AgentStepExtractor::claude(line);
            }
            std::optional<UsageRecord> record;
            if (job.agent == AgentKind::claudeCode) {
                record = ClaudeCodeParser::parse(line, result.projectGuess);
            } else if (job.agent == AgentKind::codex) {
                if (!codex)
                    codex.emplace();
                record = CodexParser::parse(line, *codex);
            }
            if (!record)
                continue;
            ++result.parsed;
            if (record->timestamp < job.cutoff)
                continue;
            if (record->project)
                result.lastProject = record->project;
            result.keys.append(UsageAggregator::recordKey(record->id));
            QByteArray &recordLine = result.lines.emplace_back();
            recordLine.reserve(384);
            UsageRecordLine::append(recordLine, *record);
            recordLine.append('\n');
            result.records.append(std::move(*record));
        }
        // Only the file's last branch is kept: the read's last line that names one.
        for (qsizetype k = read.lines.size(); k-- > 0;) {
            if (!scanLooksLikeObject(read.lines.at(k)))
                continue;
            if (auto branch = GitBranchSniffer::branch(read.lines.at(k), job.agent)) {
                result.lastBranch = std::move(branch);
                break;
            }
        }
        if (!read.lines.isEmpty())
            result.changed = true;
        read.lines.clear();
        buffer = std::move(read.chunk);
        if (!read.more)
            break;
    }
    result.tail = tail;
    result.codex = std::move(codex);
    return result;
}

UsageIndexer::FileJob UsageIndexer::jobFor(
    const QString &path, AgentKind agent, bool stepsOn, const QDateTime &cutoff) const
{
    FileJob job;
    job.cutoff = cutoff;
    job.path = path;
    job.agent = agent;
    if (const auto t = m_tails.constFind(path); t != m_tails.constEnd())
        job.tail = *t;
    if (const auto c = m_codex.constFind(path); c != m_codex.constEnd())
        job.codex = *c;
    job.steps = stepsOn;
    return job;
}

void UsageIndexer::merge(const FileJob &job, FileResult &result, QStringList &changed)
{
    if (!result.statOk)
        return;
    const QString &path = job.path;
    if (result.tail)
        m_tails.insert(path, *result.tail);
    if (result.codex)
        m_codex.insert(path, *result.codex);
    else
        m_codex.remove(path);
    m_stats.skippedLines += result.skipped;
    m_stats.parsedLines += result.parsed;
    if (result.lastBranch)
        m_lastBranchByPath.insert(path, *result.lastBranch);
    if (!result.steps.isEmpty())
        m_stepIndex.apply(result.steps, sessionID(path));
    if (result.lastProject)
        m_lastProjectByPath.insert(path, *result.lastProject);
    for (qsizetype k = 0; k < result.records.size(); ++k) {
        if (!m_aggregator.add(result.records.at(k)))
            continue;
        // A later reply of the same record replaces its line in place.
        const auto slot = m_unsavedSlot.constFind(result.keys.at(k));
        if (slot != m_unsavedSlot.constEnd()) {
            m_unsavedLines[*slot] = std::move(result.lines[k]);
        } else {
            m_unsavedSlot.insert(result.keys.at(k), m_unsavedLines.size());
            m_unsavedLines.append(std::move(result.lines[k]));
        }
    }
    result.records.clear();
    result.lines.clear();

    SessionFile entry;
    entry.agent = job.agent;
    const auto previous = m_sessionFiles.constFind(path);
    if (previous != m_sessionFiles.constEnd() && previous->project)
        entry.project = previous->project;
    else if (const auto last = m_lastProjectByPath.constFind(path); last != m_lastProjectByPath.constEnd())
        entry.project = *last;
    else
        entry.project = result.projectGuess;
    entry.lastWrite = result.lastWrite;
    if (const auto branch = m_lastBranchByPath.constFind(path); branch != m_lastBranchByPath.constEnd())
        entry.branch = *branch;
    if (job.agent == AgentKind::codex) {
        if (const auto state = m_codex.constFind(path); state != m_codex.constEnd())
            entry.folder = state->cwd;
    } else if (job.agent == AgentKind::claudeCode) {
        entry.folder = result.folder;
    }
    m_sessionFiles.insert(path, entry);
    if (result.changed)
        changed.append(path);
}

QStringList UsageIndexer::pass(const QList<std::pair<QString, AgentKind>> &files)
{
    std::lock_guard lock(m_lock);
    const QDateTime cutoff = now().addMSecs(-qint64(retention * 1000));
    QStringList changed;
    const qsizetype n = files.size();
    auto saveBefore = [&](qsizetype i) {
        if (i > 0 && i % saveEvery == 0 && !m_unsavedLines.isEmpty())
            saveLocked(nullptr);
    };

    int workers = m_workers > 0 ? m_workers : std::min(QThread::idealThreadCount(), 4);
    workers = int(std::min<qsizetype>(workers, n));
    if (workers > 1 && m_workers == 0) {
        // Threads only pay off when there is much to read; a pass over unchanged files stays in this thread.
        quint64 unread = 0;
        for (const auto &file : files) {
            struct stat st {};
            if (::stat(QFile::encodeName(file.first).constData(), &st) != 0)
                continue;
            const quint64 size = quint64(std::max<off_t>(st.st_size, 0));
            const auto tail = m_tails.constFind(file.first);
            const bool same = tail != m_tails.constEnd() && tail->inode == quint64(st.st_ino) && tail->offset <= size;
            unread += same ? size - tail->offset : size;
        }
        if (unread < quint64(kScanParallelBytes))
            workers = 1;
    }
    if (workers > 1) {
        // A path listed twice reads on from its own first pass: only the plain order gives that.
        QSet<QString> seen;
        for (const auto &file : files) {
            if (seen.contains(file.first)) {
                workers = 1;
                break;
            }
            seen.insert(file.first);
        }
    }

    if (workers <= 1) {
        QByteArray buffer;
        for (qsizetype i = 0; i < n; ++i) {
            saveBefore(i);
            const FileJob job = jobFor(files[i].first, files[i].second, m_stepsOn, cutoff);
            FileResult result = scanFile(job, buffer);
            merge(job, result, changed);
        }
        return changed;
    }

    // Workers read and parse files ahead; this thread merges them in the pass's
    // order, so the index ends exactly as after the plain pass. Each worker
    // holds one read at a time, and at most `ahead` results wait to be merged.
    std::vector<FileJob> jobs;
    jobs.reserve(size_t(n));
    for (const auto &file : files)
        jobs.push_back(jobFor(file.first, file.second, m_stepsOn, cutoff));
    std::vector<std::optional<FileResult>> results(static_cast<size_t>(n));
    std::mutex doneLock;
    std::condition_variable doneChanged;
    std::atomic<qsizetype> next{0};
    qsizetype merged = 0;
    // Enough for the merging thread's periodic saves not to stall the workers.
    const qsizetype ahead = std::max<qsizetype>(qsizetype(workers) * 4, saveEvery);

    auto work = [&] {
        QByteArray buffer;
        for (;;) {
            const qsizetype i = next.fetch_add(1);
            if (i >= n)
                return;
            {
                std::unique_lock wait(doneLock);
                doneChanged.wait(wait, [&] { return i < merged + ahead; });
            }
            FileResult result = scanFile(jobs[size_t(i)], buffer);
            {
                std::lock_guard done(doneLock);
                results[size_t(i)] = std::move(result);
            }
            doneChanged.notify_all();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers));
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);

    for (qsizetype i = 0; i < n; ++i) {
        saveBefore(i);
        FileResult result;
        {
            std::unique_lock wait(doneLock);
            doneChanged.wait(wait, [&] { return results[size_t(i)].has_value(); });
            result = std::move(*results[size_t(i)]);
            results[size_t(i)].reset();
        }
        merge(jobs[size_t(i)], result, changed);
        {
            std::lock_guard done(doneLock);
            merged = i + 1;
        }
        doneChanged.notify_all();
    }
    for (std::thread &t : threads)
        t.join();
    return changed;
}

void UsageIndexer::indexAll()
{
    QList<std::pair<QString, AgentKind>> files = listRoot(m_claudeRoot, AgentKind::claudeCode, claudeDepth);
    files += listRoot(m_codexRoot, AgentKind::codex, codexDepth);
    {
        std::lock_guard lock(m_lock);
        m_stats.files = files.size();
        QSet<QString> listed;
        listed.reserve(files.size());
        for (const auto &file : files)
            listed.insert(file.first);
        QSet<QString> known;
        for (auto it = m_tails.cbegin(); it != m_tails.cend(); ++it)
            known.insert(it.key());
        for (auto it = m_sessionFiles.cbegin(); it != m_sessionFiles.cend(); ++it)
            known.insert(it.key());
        for (const QString &path : std::as_const(known)) {
            if (listed.contains(path) || QFileInfo::exists(path))
                continue;
            m_tails.remove(path);
            m_codex.remove(path);
            m_sessionFiles.remove(path);
            m_lastProjectByPath.remove(path);
            m_lastBranchByPath.remove(path);
        }
    }
    pass(files);
}

QStringList UsageIndexer::index(const QStringList &paths)
{
    QList<std::pair<QString, AgentKind>> files;
    for (const QString &path : paths) {
        if (!path.endsWith(QLatin1String(".jsonl")))
            continue;
        const QString resolved = canonical(path);
        if (resolved.startsWith(m_claudeRoot))
            files.append({resolved, AgentKind::claudeCode});
        else if (resolved.startsWith(m_codexRoot))
            files.append({resolved, AgentKind::codex});
    }
    return pass(files);
}

} // namespace quendle
