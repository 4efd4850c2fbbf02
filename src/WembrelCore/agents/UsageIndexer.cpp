#include "WembrelCore/agents/UsageIndexer.h"

#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace {

constexpr qsizetype kIndexerRewriteChunk = 1048575;

QString indexerErrno(const char *what, const QString &path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1StringView(what), path, QString::fromLocal8Bit(std::strerror(error)));
}

bool indexerWriteAll(int fd, const char *data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, size_t(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}

// Cuts a records file back to its last line feed: what follows is half a record
// whose append was cut short, and the transcripts still hold that record.
void indexerCutHalfLine(const QByteArray &native)
{
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1
        && last != '\n') {
        off_t end = st.st_size;
        off_t keep = 0;
        char block[65536];
        while (end > 0 && keep == 0) {
            const off_t start = std::max<off_t>(0, end - off_t(sizeof block));
            const ssize_t got = ::pread(fd, block, size_t(end - start), start);
            if (got != ssize_t(end - start))
                break;
            if (const void *nl = ::memrchr(block, '\n', size_t(got)))
                keep = start + (static_cast<const char *>(nl) - block) + 1;
            end = start;
        }
        // Should the cut fail, the next append still starts on a line of its own.
        if ((keep > 0 || end == 0) && ::ftruncate(fd, keep) != 0)
            last = '\n';
    }
    ::close(fd);
}

// Expands a leading home reference: "~", "~/..." and "$HOME/...".
QString indexerExpandHome(const QString &path, const QString &home)
{
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return home + QLatin1Char('/') + path.mid(2);
    if (path.startsWith(QLatin1String("$HOME/")))
        return home + QLatin1Char('/') + path.mid(6);
    return path;
}

} // namespace

QByteArray UsageIndexer::Snapshot::encode() const
{
    QJsonObject tailObject;
    for (auto it = tails.cbegin(); it != tails.cend(); ++it)
        tailObject.insert(it.key(), it.value().toJson());
    QJsonObject codexObject;
    for (auto it = codex.cbegin(); it != codex.cend(); ++it)
        codexObject.insert(it.key(), it.value().toJson());
    QJsonObject root{{QStringLiteral("version"), version},
                     {QStringLiteral("tails"), tailObject},
                     {QStringLiteral("codex"), codexObject}};
    if (records) {
        QJsonArray array;
        for (const UsageRecord &r : *records)
            array.append(r.toJson());
        root.insert(QStringLiteral("records"), array);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<UsageIndexer::Snapshot> UsageIndexer::Snapshot::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QLatin1StringView("version"));
    const QJsonValue tails = root.value(QLatin1StringView("tails"));
    const QJsonValue codex = root.value(QLatin1StringView("codex"));
    const QJsonValue records = root.value(QLatin1StringView("records"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || !tails.isObject()
        || !codex.isObject() || !(records.isUndefined() || records.isNull() || records.isArray()))
        return std::nullopt;
    Snapshot out;
    out.version = int(std::clamp(version.toDouble(), -1.0e9, 1.0e9));
    // One damaged entry spoils the whole snapshot: the transcripts are read again instead.
    const QJsonObject tailObject = tails.toObject();
    for (auto it = tailObject.constBegin(); it != tailObject.constEnd(); ++it) {
        const auto tail = it.value().isObject() ? TailState::fromJson(it.value().toObject()) : std::nullopt;
        if (!tail)
            return std::nullopt;
        out.tails.insert(it.key(), *tail);
    }
    const QJsonObject codexObject = codex.toObject();
    for (auto it = codexObject.constBegin(); it != codexObject.constEnd(); ++it) {
        const auto state = it.value().isObject() ? CodexParser::State::fromJson(it.value().toObject()) : std::nullopt;
        if (!state)
            return std::nullopt;
        out.codex.insert(it.key(), *state);
    }
    if (records.isArray()) {
        QList<UsageRecord> list;
        for (const QJsonValue &v : records.toArray()) {
            const auto record = v.isObject() ? UsageRecord::fromJson(v.toObject()) : std::nullopt;
            if (!record)
                return std::nullopt;
            list.append(*record);
        }
        out.records = list;
    }
    return out;
}

UsageIndexer::UsageIndexer(const QString &claudeRoot, const QString &codexRoot, const QString &storeURL, Clock clock)
    : m_claudeRoot(canonical(claudeRoot))
    , m_codexRoot(canonical(codexRoot))
    , m_storeURL(storeURL)
    , m_clock(std::move(clock))
{
    load();
}

std::pair<QString, QString> UsageIndexer::defaultRoots(const QString &home, const Env &env)
{
    auto folder = [&](const char *variable, const char *fallback) {
        const std::optional<QString> value = env ? env(QLatin1StringView(variable)) : std::nullopt;
        if (value && !value->isEmpty())
            return indexerExpandHome(*value, home);
        return home + QLatin1Char('/') + QLatin1StringView(fallback);
    };
    return {folder("CLAUDE_CONFIG_DIR", ".claude") + QStringLiteral("/projects"),
            folder("CODEX_HOME", ".codex") + QStringLiteral("/sessions")};
}

QString UsageIndexer::recordsURL() const
{
    const qsizetype slash = m_storeURL.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = m_storeURL.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash + 1 ? m_storeURL.left(dot) : m_storeURL;
    return base + QStringLiteral(".records.jsonl");
}

QString UsageIndexer::canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : resolved;
}

QDateTime UsageIndexer::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

void UsageIndexer::setWorkers(int workers)
{
    std::lock_guard lock(m_lock);
    m_workers = std::max(workers, 0);
}

void UsageIndexer::load()
{
    bool mustRewrite = false;
    std::optional<Snapshot> snapshot;
    {
        QFile file(m_storeURL);
        if (file.open(QIODevice::ReadOnly))
            snapshot = Snapshot::decode(file.readAll());
    }
    const QString records = recordsURL();
    const QByteArray recordsNative = QFile::encodeName(records);
    struct stat recordsStat {};
    const bool recordsExist = ::stat(recordsNative.constData(), &recordsStat) == 0;

    if (snapshot) {
        m_codex = snapshot->codex;
        m_tails = snapshot->tails;
        if (snapshot->version < snapshotVersion) {
            for (auto it = m_tails.begin(); it != m_tails.end();) {
                if (it.key().startsWith(m_claudeRoot))
                    it = m_tails.erase(it);
                else
                    ++it;
            }
        }
        if (snapshot->records) {
            for (const UsageRecord &r : *snapshot->records)
                m_aggregator.add(r);
            mustRewrite = true;
        } else if (!recordsExist) {
            // Read positions without the records they produced: read every transcript again.
            const bool readSome = std::any_of(m_tails.cbegin(), m_tails.cend(),
                                              [](const TailState &t) { return t.offset > 0; });
            if (readSome) {
                m_tails.clear();
                m_codex.clear();
            }
        }
    }

    if (recordsExist && recordsStat.st_size > 0) {
        indexerCutHalfLine(recordsNative);
        m_aggregator.reserveCapacity(qint64(recordsStat.st_size) / 320);
    }

    qint64 lines = 0;
    std::optional<TailState> position;
    for (;;) {
        const JSONLTailer::RawRead read = JSONLTailer::readRaw(records, position, readBytes);
        for (const QByteArrayView line : read.lines) {
            ++lines;
            if (const auto record = UsageRecordLine::decode(line))
                m_aggregator.add(*record);
        }
        if (!read.more || (position && read.state.offset == position->offset && !read.state.skipping))
            break;
        position = read.state;
    }

    m_aggregator.prune(now().addMSecs(-qint64(retention * 1000)));
    if (mustRewrite || lines > (3 * m_aggregator.count()) / 2)
        rewriteRecords(nullptr);
}

bool UsageIndexer::save(QString *error)
{
    std::lock_guard lock(m_lock);
    return saveLocked(error);
}

bool UsageIndexer::saveLocked(QString *error)
{
    const QString records = recordsURL();
    if (!m_unsavedLines.isEmpty()) {
        if (!PrivateFile::ensureFolder(QFileInfo(records).absolutePath())) {
            if (error)
                *error = QStringLiteral("cannot create the folder of %1").arg(records);
            return false;
        }
        const QByteArray native = QFile::encodeName(records);
        // Read too: the file's last byte is looked at before appending.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (error)
                *error = indexerErrno("cannot open", records, errno);
            return false;
        }
        // An append cut short (a kill, a full disk) leaves half a line: the next
        // record must start on a line of its own, or both are lost.
        bool ok = true;
        struct stat st {};
        char last = '\n';
        if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            ok = indexerWriteAll(fd, "\n", 1);
        QByteArray buffer;
        buffer.reserve(std::min<qsizetype>(kIndexerRewriteChunk, m_unsavedLines.size() * 320) + 4096);
        for (const QByteArray &line : std::as_const(m_unsavedLines)) {
            if (!ok)
                break;
            buffer.append(line);
            if (buffer.size() > kIndexerRewriteChunk) {
                ok = indexerWriteAll(fd, buffer.constData(), buffer.size());
                buffer.clear();
            }
        }
        ok = ok && indexerWriteAll(fd, buffer.constData(), buffer.size());
        if (!ok) {
            const int saved = errno;
            ::close(fd);
            if (error)
                *error = indexerErrno("cannot write", records, saved);
            return false;
        }
        m_unsavedSlot.clear();
        m_unsavedLines.clear();
        ::close(fd);
    }
    m_aggregator.prune(now().addMSecs(-qint64(retention * 1000)));
    if (!PrivateFile::ensureFolder(QFileInfo(m_storeURL).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of %1").arg(m_storeURL);
        return false;
    }
    Snapshot snapshot;
    snapshot.tails = m_tails;
    snapshot.codex = m_codex;
    return PrivateFile::write(m_storeURL, snapshot.encode(), error);
}

bool UsageIndexer::rewriteRecords(QString *error)
{
    const QString records = recordsURL();
    const QString temporary = records + QStringLiteral(".tmp");
    if (!PrivateFile::ensureFolder(QFileInfo(records).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of %1").arg(records);
        return false;
    }
    const QByteArray tempNative = QFile::encodeName(temporary);
    // A left-over (or planted) temporary is never written through.
    ::unlink(tempNative.constData());
    const int fd = ::open(tempNative.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error)
            *error = indexerErrno("cannot create", temporary, errno);
        return false;
    }
    QByteArray buffer;
    buffer.reserve(kIndexerRewriteChunk + 4096);
    bool ok = m_aggregator.forEachRecord([&](const UsageRecord &r) {
        UsageRecordLine::append(buffer, r);
        buffer.append('\n');
        if (buffer.size() > kIndexerRewriteChunk) {
            if (!indexerWriteAll(fd, buffer.constData(), buffer.size()))
                return false;
            buffer.clear();
        }
        return true;
    });
    ok = ok && indexerWriteAll(fd, buffer.constData(), buffer.size()) && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(tempNative.constData());
        if (error)
            *error = indexerErrno("cannot write", temporary, saved);
        return false;
    }
    if (::rename(tempNative.constData(), QFile::encodeName(records).constData()) != 0) {
        if (error)
            *error = indexerErrno("cannot replace", records, errno);
        ::unlink(tempNative.constData());
        return false;
    }
    return true;
}

QHash<QString, TailState> UsageIndexer::tailsSnapshot()
{
    std::lock_guard lock(m_lock);
    return m_tails;
}

QHash<QString, CodexParser::State> UsageIndexer::codexSnapshot()
{
    std::lock_guard lock(m_lock);
    return m_codex;
}

qsizetype UsageIndexer::unsavedCount()
{
    std::lock_guard lock(m_lock);
    return m_unsavedSlot.size();
}

} // namespace quendle
