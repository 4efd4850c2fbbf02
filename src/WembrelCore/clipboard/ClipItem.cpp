#include "WembrelCore/clipboard/ClipItem.h"

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/JsonFields.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace quendle {

namespace {

QString clipPathName(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == u"/")
        return path;
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString clipContentHash(ClipKind kind, const QString &payload)
{
    QByteArray bytes = enumName(kind).toUtf8();
    bytes.append('\0');
    bytes.append(payload.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Dates are kept to the millisecond; a number far outside any calendar is no date.
constexpr double maxDateSeconds = 1e11;

} // namespace

std::optional<QString> LinkPreview::domain(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QString host = url.host().toLower();
    if (host.startsWith(u"www."))
        host.remove(0, 4);
    return host;
}

QJsonObject LinkPreview::toJson() const
{
    QJsonObject o;
    if (title)
        o.insert(u"title", *title);
    if (summary)
        o.insert(u"summary", *summary);
    if (site)
        o.insert(u"site", *site);
    if (icon)
        o.insert(u"icon", QString::fromLatin1(icon->toBase64()));
    return o;
}

std::optional<LinkPreview> LinkPreview::fromJson(const QJsonObject &object)
{
    LinkPreview p;
    if (!readOptionalText(object, "title", p.title) || !readOptionalText(object, "summary", p.summary)
        || !readOptionalText(object, "site", p.site))
        return std::nullopt;
    std::optional<QString> icon;
    if (!readOptionalText(object, "icon", icon))
        return std::nullopt;
    if (icon) {
        const auto decoded = QByteArray::fromBase64Encoding(icon->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || icon->size() % 4 != 0)
            return std::nullopt;
        p.icon = *decoded;
    }
    return p;
}

ClipItem ClipItem::make(ClipKind kind, std::optional<QString> text, std::optional<QStringList> fileURLs,
    std::optional<QString> imageFile, QString hash, std::optional<QString> sourceApp, QDateTime date, bool pinned)
{
    ClipItem c;
    c.kind = kind;
    c.text = std::move(text);
    c.fileURLs = std::move(fileURLs);
    c.imageFile = std::move(imageFile);
    c.hash = std::move(hash);
    c.sourceApp = std::move(sourceApp);
    c.date = std::move(date);
    c.pinned = pinned;
    return c;
}

QString ClipItem::capped(const QString &text)
{
    if (text.size() * 3 <= maxTextBytes || text.toUtf8().size() <= maxTextBytes)
        return text;
    // Walk whole code points up to the byte limit, then back to a character boundary.
    qsizetype bytes = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        const char32_t cp = text.at(position).isHighSurrogate() && position + 1 < text.size()
                && text.at(position + 1).isLowSurrogate()
            ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1))
            : text.at(position).unicode();
        const int width = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (bytes + width > maxTextBytes)
            break;
        bytes += width;
        position += cp >= 0x10000 ? 2 : 1;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    if (!finder.isAtBoundary())
        position = std::max<qsizetype>(0, finder.toPreviousBoundary());
    return text.left(position);
}

ClipItem ClipItem::fromText(const QString &text, ClipKind kind, std::optional<QString> sourceApp, const QDateTime &date)
{
    QString kept = capped(text);
    QString hash = clipContentHash(kind, kept);
    return make(kind, std::move(kept), std::nullopt, std::nullopt, std::move(hash), std::move(sourceApp), date, false);
}

ClipItem ClipItem::files(const QList<QUrl> &urls, std::optional<QString> sourceApp, const QDateTime &date)
{
    QStringList paths;
    for (const QUrl &url : urls)
        paths.append(url.path());
    QString hash = clipContentHash(ClipKind::files, paths.join(QChar(0)));
    return make(ClipKind::files, std::nullopt, std::move(paths), std::nullopt, std::move(hash), std::move(sourceApp),
        date, false);
}

ClipItem ClipItem::image(
    const QString &file, const QString &contentHash, std::optional<QString> sourceApp, const QDateTime &date)
{
    return make(ClipKind::image, std::nullopt, std::nullopt, file, QStringLiteral("image:") + contentHash,
        std::move(sourceApp), date, false);
}

QString ClipItem::digest(const QString &text)
{
    return digest(text.toUtf8());
}

QString ClipItem::digest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool ClipItem::isSafeSideFile(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}((-full)?\\.(png|"
                       "txt)|-rich\\.(rtf|html))\\z"));
    return pattern.match(name).hasMatch();
}

QString ClipItem::richType(const QString &fileName)
{
    return fileName.endsWith(u".html") ? QStringLiteral("public.html") : QStringLiteral("public.rtf");
}

bool ClipItem::hasSafeSideFiles() const
{
    for (const auto *name : { &imageFile, &blobFile, &originalFile, &richFile }) {
        if (*name && !isSafeSideFile(**name))
            return false;
    }
    return true;
}

bool ClipItem::offersPlainText() const
{
    switch (kind) {
    case ClipKind::url:
        return true;
    case ClipKind::text:
        return richFile.has_value();
    default:
        return false;
    }
}

QString ClipItem::preview() const
{
    switch (kind) {
    case ClipKind::image:
        return QStringLiteral("Image");
    case ClipKind::files: {
        QStringList names;
        for (const QString &path : fileURLs.value_or(QStringList {}))
            names.append(clipPathName(path));
        return names.join(u", ");
    }
    default:
        return text ? GraphemeText::prefix(*text, previewChars) : QString();
    }
}

QJsonObject ClipItem::toJson() const
{
    QJsonObject o;
    o.insert(u"id", id.toString(QUuid::WithoutBraces).toUpper());
    o.insert(u"kind", enumName(kind));
    if (text)
        o.insert(u"text", *text);
    if (fileURLs)
        o.insert(u"fileURLs", QJsonArray::fromStringList(*fileURLs));
    const std::pair<const char16_t *, const std::optional<QString> *> names[]
        = { { u"imageFile", &imageFile }, { u"blobFile", &blobFile }, { u"originalFile", &originalFile },
              { u"richFile", &richFile }, { u"originalLink", &originalLink } };
    for (const auto &[key, value] : names) {
        if (*value)
            o.insert(QStringView(key), **value);
    }
    if (trackersRemoved)
        o.insert(u"trackersRemoved", *trackersRemoved);
    if (linkPreview)
        o.insert(u"linkPreview", linkPreview->toJson());
    o.insert(u"hash", hash);
    if (sourceApp)
        o.insert(u"sourceApp", *sourceApp);
    o.insert(u"date", double(date.toMSecsSinceEpoch()) / 1000.0);
    o.insert(u"pinned", pinned);
    return o;
}

std::optional<ClipItem> ClipItem::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(u"id"), kind = o.value(u"kind"), hash = o.value(u"hash"), date = o.value(u"date"),
                     pinned = o.value(u"pinned");
    if (!id.isString() || !kind.isString() || !hash.isString() || !date.isDouble() || !pinned.isBool())
        return std::nullopt;
    ClipItem c;
    const QString idText = id.toString();
    c.id = QUuid::fromString(idText);
    if (idText.size() != 36 || (c.id.isNull() && idText != u"00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    const auto k = enumFromName<ClipKind>(kind.toString());
    if (!k)
        return std::nullopt;
    c.kind = *k;
    c.hash = hash.toString();
    const double seconds = date.toDouble();
    if (!std::isfinite(seconds) || std::abs(seconds) > maxDateSeconds)
        return std::nullopt;
    c.date = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
    c.pinned = pinned.toBool();
    if (!readOptionalText(o, "text", c.text) || !readOptionalText(o, "imageFile", c.imageFile)
        || !readOptionalText(o, "blobFile", c.blobFile) || !readOptionalText(o, "originalFile", c.originalFile)
        || !readOptionalText(o, "richFile", c.richFile) || !readOptionalText(o, "originalLink", c.originalLink)
        || !readOptionalText(o, "sourceApp", c.sourceApp))
        return std::nullopt;
    const QJsonValue files = o.value(u"fileURLs");
    if (!files.isUndefined() && !files.isNull()) {
        if (!files.isArray())
            return std::nullopt;
        QStringList paths;
        for (const QJsonValue &path : files.toArray()) {
            if (!path.isString())
                return std::nullopt;
            paths.append(path.toString());
        }
        c.fileURLs = paths;
    }
    const QJsonValue trackers = o.value(u"trackersRemoved");
    if (!trackers.isUndefined() && !trackers.isNull()) {
        const double n = trackers.toDouble(0.5);
        if (!trackers.isDouble() || n != std::floor(n) || std::abs(n) > 2147483647.0)
            return std::nullopt;
        c.trackersRemoved = int(n);
    }
    const QJsonValue preview = o.value(u"linkPreview");
    if (!preview.isUndefined() && !preview.isNull()) {
        if (!preview.isObject())
            return std::nullopt;
        c.linkPreview = LinkPreview::fromJson(preview.toObject());
        if (!c.linkPreview)
            return std::nullopt;
    }
    return c;
}

} // namespace quendle
