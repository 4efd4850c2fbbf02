#include "WembrelCore/clipboard/ClipFiles.h"

#include <QMimeDatabase>
#include <QSet>

namespace quendle::ClipFiles {

namespace {

QString extension(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

// The type a file of this extension has, by name alone; none when unknown.
std::optional<QMimeType> typeOf(const QString &path)
{
    const QString ext = extension(path);
    if (ext.isEmpty())
        return std::nullopt;
    static const QMimeDatabase db;
    const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + ext);
    if (types.isEmpty())
        return std::nullopt;
    return types.first();
}

bool isA(const QMimeType &type, QStringView family)
{
    if (type.name().startsWith(family))
        return true;
    for (const QString &parent : type.allAncestors()) {
        if (parent.startsWith(family))
            return true;
    }
    return false;
}

} // namespace

bool isImage(const QString &path)
{
    const auto type = typeOf(path);
    return type && isA(*type, u"image/");
}

bool allImages(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    for (const QString &path : paths) {
        if (!isImage(path))
            return false;
    }
    return true;
}

bool wantsThumbnail(const QString &path)
{
    static const QSet<QString> design { "fig", "sketch", "psd", "ai", "xd", "afdesign", "afphoto", "pxd", "procreate" };
    static const QSet<QString> office { "key", "pages", "numbers" };
    const QString ext = extension(path).toLower();
    if (design.contains(ext) || office.contains(ext))
        return true;
    const auto type = typeOf(path);
    if (!type)
        return false;
    return isA(*type, u"image/") || isA(*type, u"application/pdf") || isA(*type, u"video/")
        || type->name().contains(u"presentation") || type->name().contains(u"powerpoint");
}

Lead lead(const QString &path, bool exists)
{
    if (!exists)
        return Lead::tile;
    return wantsThumbnail(path) ? Lead::thumbnail : Lead::icon;
}

std::optional<QString> moreBadge(qsizetype count)
{
    if (count < 2)
        return std::nullopt;
    return QStringLiteral("+") + QString::number(count - 1);
}

QString count(qsizetype count, bool images)
{
    return QString::number(count) + (images ? QStringLiteral(" image") : QStringLiteral(" file"))
        + (count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace quendle::ClipFiles
