#include "WembrelCore/agents/UsageIndexer.h"

#include "WembrelCore/agents/AgentStepExtractor.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quendle {

namespace {

constexpr qsizetype kSessionIDLongest = 80;

// The indexed text before `offset`, read without the indexer's lock.
std::optional<QByteArray> queriesReadBefore(const QString &path, quint64 offset, qint64 window, quint64 &start)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    start = quint64(window) >= offset ? 0 : offset - quint64(window);
    QByteArray bytes(qsizetype(offset - start), Qt::Uninitialized);
    qsizetype got = 0;
    bool ok = ::lseek(fd, off_t(start), SEEK_SET) != off_t(-1);
    while (ok && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    if (!ok || got == 0)
        return std::nullopt;
    bytes.truncate(got);
    return bytes;
}

} // namespace

QString UsageIndexer::mainTranscriptPath(const QString &path)
{
    const qsizetype at = path.indexOf(QLatin1String("/subagents/"));
    return at < 0 ? path : path.left(at) + QStringLiteral(".jsonl");
}

QString UsageIndexer::sessionID(const QString &path)
{
    const QFileInfo main(mainTranscriptPath(path));
    QString name = main.completeBaseName();
    if (name == QLatin1String("agent"))
        name = QFileInfo(main.path()).fileName();
    return name.left(kSessionIDLongest);
}

QHash<QString, UsageIndexer::SessionFile> UsageIndexer::sessionFiles(const QStringList &paths)
{
    std::lock_guard lock(m_lock);
    QHash<QString, SessionFile> out;
    for (const QString &path : paths) {
        const auto it = m_sessionFiles.constFind(path);
        if (it != m_sessionFiles.constEnd())
            out.insert(path, *it);
    }
    return out;
}

QHash<QString, UsageIndexer::SessionFile> UsageIndexer::sessionFilesSnapshot()
{
    std::lock_guard lock(m_lock);
    return m_sessionFiles;
}

QHash<QString, QString> UsageIndexer::transcripts(const QSet<QString> &sessionIDs)
{
    std::lock_guard lock(m_lock);
    QHash<QString, QString> out;
    for (auto it = m_sessionFiles.cbegin(); it != m_sessionFiles.cend(); ++it) {
        if (mainTranscriptPath(it.key()) != it.key())
            continue;
        const QString id = sessionID(it.key());
        if (sessionIDs.contains(id))
            out.insert(id, it.key());
    }
    return out;
}

void UsageIndexer::setSteps(bool enabled)
{
    std::lock_guard lock(m_lock);
    m_stepsOn = enabled;
    if (!enabled)
        m_stepIndex = AgentStepIndex{};
}

QHash<QString, SessionSteps> UsageIndexer::stepsSnapshot()
{
    std::lock_guard lock(m_lock);
    return m_stepIndex.sessions;
}

QHash<QString, SessionSteps> UsageIndexer::backfillSteps(const QSet<QString> &sessionIDs, qint64 window)
{
    struct Planned {
        QString id;
        QString path;
        quint64 offset = 0;
        AgentKind agent = AgentKind::claudeCode;
    };
    const QHash<QString, QString> found = transcripts(sessionIDs);
    QList<Planned> plan;
    bool stepsOn = false;
    {
        std::lock_guard lock(m_lock);
        stepsOn = m_stepsOn;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const auto tail = m_tails.constFind(it.value());
            const auto file = m_sessionFiles.constFind(it.value());
            if (tail != m_tails.constEnd() && tail->offset > 0 && file != m_sessionFiles.constEnd())
                plan.append(Planned{it.key(), it.value(), tail->offset, file->agent});
        }
        if (!stepsOn)
            return m_stepIndex.sessions;
    }

    QList<std::pair<QString, SessionSteps>> feeds;
    for (const Planned &p : std::as_const(plan)) {
        quint64 start = 0;
        const auto bytes = queriesReadBefore(p.path, p.offset, std::max<qint64>(window, 0), start);
        if (!bytes)
            continue;
        QList<QByteArrayView> pieces;
        const QByteArrayView all(*bytes);
        qsizetype from = 0;
        while (from < all.size()) {
            qsizetype nl = all.indexOf('\n', from);
            if (nl < 0)
                nl = all.size();
            if (nl > from)
                pieces.append(all.sliced(from, nl - from));
            from = nl + 1;
        }
        if (start > 0 && !pieces.isEmpty())
            pieces.removeFirst(); // may be the tail of a line
        SessionSteps feed;
        for (const QByteArrayView piece : std::as_const(pieces)) {
            const QList<AgentStepExtractor::Event> events =
                p.agent == AgentKind::codex ? AgentStepExtractor::codex(piece) : AgentStepExtractor::claude(piece);
            for (const auto &event : events)
                feed.apply(event);
        }
        feeds.append({p.id, feed});
    }

    std::lock_guard lock(m_lock);
    if (m_stepsOn) {
        for (const auto &kept : std::as_const(feeds))
            m_stepIndex.replace(kept.first, kept.second);
    }
    return m_stepIndex.sessions;
}

std::optional<ProviderUsage> UsageIndexer::latestCodexLimits()
{
    std::lock_guard lock(m_lock);
    std::optional<ProviderUsage> latest;
    for (const CodexParser::State &state : std::as_const(m_codex)) {
        auto reading = state.rateLimits(AIProviderID::codex);
        if (reading && (!latest || reading->observedAt > latest->observedAt))
            latest = std::move(reading);
    }
    return latest;
}

} // namespace quendle
