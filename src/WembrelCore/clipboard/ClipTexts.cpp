#include "WembrelCore/clipboard/ClipTexts.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace quendle {

namespace {

QString fileNameOf(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path == u"/" ? path : path.mid(path.lastIndexOf(u'/') + 1);
}

int rgbChannel(double component)
{
    if (component <= 0)
        return 0;
    return int(std::lround(std::min(component, 1.0) * 255));
}

// Writes the whole file or nothing; false with errno kept when it already exists.
bool writeNew(const QString &path, const QByteArray &bytes, int *error)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            *error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        *error = errno;
        ::unlink(QFile::encodeName(path).constData());
        return false;
    }
    return true;
}

} // namespace

QString ClipText::filesTitle(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringLiteral("Files");
    QStringList names;
    for (const QString &path : paths)
        names.append(fileNameOf(path));
    QString title = names.mid(0, 2).join(u", ");
    if (names.size() >= 3)
        title += QStringLiteral(" +") + QString::number(names.size() - 2);
    return title;
}

QString ClipText::imageTitle(const QDateTime &date)
{
    return QStringLiteral("Image ")
        + QLocale::c().toString(date.toLocalTime(), QStringLiteral("yyyy-MM-dd 'at' HH.mm"));
}

QString ClipText::imageFileBase(const QDateTime &date)
{
    return QStringLiteral("Image ")
        + QLocale::c().toString(date.toLocalTime(), QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

QString ClipText::pixels(qint64 width, qint64 height)
{
    return QString::number(width) + QStringLiteral(" × ") + QString::number(height);
}

QString ClipText::rgb(const RGBA &c)
{
    const QString channels = QString::number(rgbChannel(c.r)) + u' ' + QString::number(rgbChannel(c.g)) + u' '
        + QString::number(rgbChannel(c.b));
    if (c.a < 1)
        return QStringLiteral("rgb(") + channels + QStringLiteral(" / ") + QString::number(std::lround(c.a * 100))
            + QStringLiteral("%)");
    return QStringLiteral("rgb(") + channels + u')';
}

ClipText::Written ClipText::writeImage(const QByteArray &png, const QString &folder, const QString &base)
{
    // A base name is a name, never a path.
    if (base.contains(u'/') || base.isEmpty() || base == u"." || base == u"..")
        return { std::nullopt, QString::fromLocal8Bit(std::strerror(EINVAL)) };
    const QDir dir(folder);
    QSet<QString> taken;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = base + QStringLiteral(".png");
        for (int n = 2;
             taken.contains(name) || QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink();
             ++n)
            name = base + u' ' + QString::number(n) + QStringLiteral(".png");
        int error = 0;
        if (writeNew(dir.filePath(name), png, &error))
            return { QUrl::fromLocalFile(dir.filePath(name)), {} };
        if (error != EEXIST)
            return { std::nullopt, QString::fromLocal8Bit(std::strerror(error)) };
        taken.insert(name);
    }
    return { std::nullopt, QString::fromLocal8Bit(std::strerror(EEXIST)) };
}

bool ClipPreview::offers(const ClipItem &clip, ClipDisplayKind kind)
{
    switch (kind) {
    case ClipDisplayKind::text:
    case ClipDisplayKind::richText: {
        const QString text = clip.text.value_or(QString());
        return clip.blobFile || text.contains(u'\n') || GraphemeText::count(text) > 120;
    }
    case ClipDisplayKind::image:
        return clip.imageFile || clip.originalFile || (clip.fileURLs && !clip.fileURLs->isEmpty());
    case ClipDisplayKind::files:
        return clip.fileURLs && !clip.fileURLs->isEmpty();
    case ClipDisplayKind::email:
        return false;
    case ClipDisplayKind::code:
    case ClipDisplayKind::link:
    case ClipDisplayKind::color:
        return true;
    }
    return false;
}

QList<QUrl> ClipFileActions::existing(const QStringList &paths, const std::function<bool(const QString &)> &exists)
{
    QList<QUrl> out;
    for (const QString &path : paths) {
        if (exists(path))
            out.append(QUrl::fromLocalFile(path));
    }
    return out;
}

ClipPager ClipPager::make(int count, int index)
{
    ClipPager p;
    p.count = std::max(count, 0);
    p.index = std::clamp(index, 0, std::max(p.count - 1, 0));
    return p;
}

std::optional<QString> ClipPager::label() const
{
    if (count < 2)
        return std::nullopt;
    return QString::number(index + 1) + QStringLiteral(" of ") + QString::number(count);
}

bool ClipPager::move(int step)
{
    const int next = int(std::clamp<qint64>(qint64(index) + step, 0, std::max(count - 1, 0)));
    if (next == index)
        return false;
    index = next;
    return true;
}

} // namespace quendle
