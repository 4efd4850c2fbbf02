#include "WembrelCore/agents/AgentTimelineFile.h"

#include "WembrelCore/process/SafeFile.h"
#include "WembrelCore/settings/CorruptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quendle::AgentTimelineFile {

namespace {

// Far above 200 sessions of 16 steps; anything larger is not ours to parse.
constexpr qint64 kTimelineFileCap = 32 * 1024 * 1024;

bool timelineWriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

Loaded load(const QString &folder)
{
    const QString path = QDir(folder).filePath(fileName);
    Loaded out;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return out;
    const auto size = SafeFile::size(path);
    const auto bytes = size && *size <= kTimelineFileCap ? SafeFile::read(path, kTimelineFileCap) : std::nullopt;
    const AgentTimeline::Loaded loaded = bytes ? AgentTimeline::load(*bytes) : AgentTimeline::Loaded{std::nullopt, true};
    if (loaded.timeline) {
        out.timeline = *loaded.timeline;
        return out;
    }
    out.corrupt = true;
    out.writable = CorruptFile::quarantine(path);
    return out;
}

bool save(const QString &folder, const AgentTimeline &timeline, const QDateTime &now)
{
    AgentTimeline copy = timeline;
    copy.prune(now);
    const QByteArray bytes = copy.encode();
    const QString path = QDir(folder).filePath(fileName);
    const QString temp = QDir(folder).filePath(QStringLiteral(".") + fileName + QStringLiteral(".tmp"));
    const QByteArray tempName = QFile::encodeName(temp);
    // A leftover temporary file may carry another mode: start from a new one created 0600.
    ::unlink(tempName.constData());
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = timelineWriteAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}

bool remove(const QString &folder)
{
    const QString path = QDir(folder).filePath(fileName);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace quendle::AgentTimelineFile
