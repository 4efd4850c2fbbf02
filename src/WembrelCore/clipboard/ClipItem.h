#pragma once

#include "WembrelCore/clipboard/ClipDisplayKind.h"
#include "WembrelCore/clipboard/ClipFilter.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>

#include <functional>
#include <optional>
#include <utility>

namespace quendle {

// What a clip holds; stored as its raw text.
enum class ClipKind { text, url, color, image, files };

template <> struct EnumNames<ClipKind> {
    static constexpr std::array<std::pair<ClipKind, std::string_view>, 5> items { {
        { ClipKind::text, "text" },
        { ClipKind::url, "url" },
        { ClipKind::color, "color" },
        { ClipKind::image, "image" },
        { ClipKind::files, "files" },
    } };
};

// The stored preview of a link, kept inside the clip.
struct LinkPreview {
    std::optional<QString> title;
    std::optional<QString> summary;
    std::optional<QString> site;
    std::optional<QByteArray> icon;

    // Title and summary both absent; an empty preview still records a try.
    bool isEmpty() const { return !title && !summary; }
    // The link's host, lower-cased, without one leading "www.".
    static std::optional<QString> domain(const QString &link);

    QJsonObject toJson() const;
    // None when a present key holds a value of the wrong type.
    static std::optional<LinkPreview> fromJson(const QJsonObject &object);

    friend bool operator==(const LinkPreview &, const LinkPreview &) = default;
};

namespace LinkMeta {

// What a page's head says about it.
struct Found {
    std::optional<QString> title;
    std::optional<QString> summary;
    std::optional<QString> site;
    std::optional<QUrl> icon;
    friend bool operator==(const Found &, const Found &) = default;
};

} // namespace LinkMeta

// One clipboard entry.
struct ClipItem {
    QUuid id = QUuid::createUuid();
    ClipKind kind = ClipKind::text;
    std::optional<QString> text;
    std::optional<QStringList> fileURLs;
    std::optional<QString> imageFile;
    std::optional<QString> blobFile;
    std::optional<QString> originalFile;
    std::optional<QString> richFile;
    std::optional<QString> originalLink;
    std::optional<int> trackersRemoved;
    std::optional<LinkPreview> linkPreview;
    QString hash;
    std::optional<QString> sourceApp;
    QDateTime date;
    bool pinned = false;

    // Bytes of UTF-8 a clip's text may hold.
    static constexpr qsizetype maxTextBytes = 1'000'000;
    // Characters of the one-line display text.
    static constexpr qsizetype previewChars = 4096;

    static ClipItem make(ClipKind kind, std::optional<QString> text, std::optional<QStringList> fileURLs,
        std::optional<QString> imageFile, QString hash, std::optional<QString> sourceApp, QDateTime date, bool pinned);
    // Caps the text and hashes it with its kind.
    static ClipItem fromText(
        const QString &text, ClipKind kind, std::optional<QString> sourceApp, const QDateTime &date);
    static ClipItem files(const QList<QUrl> &urls, std::optional<QString> sourceApp, const QDateTime &date);
    static ClipItem image(
        const QString &file, const QString &contentHash, std::optional<QString> sourceApp, const QDateTime &date);

    // 64 lower-case hex digits of SHA-256.
    static QString digest(const QString &text);
    static QString digest(const QByteArray &bytes);
    // The text cut to whole characters within maxTextBytes of UTF-8.
    static QString capped(const QString &text);
    // A plain side-file name we wrote ourselves: a UUID and one of our suffixes.
    static bool isSafeSideFile(const QString &name);
    static QString richType(const QString &fileName);

    bool hasSafeSideFiles() const;
    bool offersPlainText() const;
    // Neither an image nor files, and there is text to save.
    bool offersSnippet() const;
    QString preview() const;

    QJsonObject toJson() const;
    // None when the element is not a well-formed clip.
    static std::optional<ClipItem> fromJson(const QJsonValue &value);

    friend bool operator==(const ClipItem &, const ClipItem &) = default;
};

// The clips, newest first.
struct ClipHistory {
    QList<ClipItem> items;
    int limit = 50;

    static constexpr int minLimit = 50;
    static constexpr int maxLimit = 1000;
    static int clampLimit(qint64 limit);
    // The clips taken as they are (not cut to the limit), the limit clamped.
    static ClipHistory make(qint64 limit, QList<ClipItem> items = {});

    struct Added {
        QList<ClipItem> evicted;
        std::optional<ClipItem> replaced;
    };
    QList<ClipItem> add(const ClipItem &item);
    Added addReplacing(ClipItem item);
    std::optional<ClipItem> remove(const QUuid &id);
    bool update(const QUuid &id, const std::function<void(ClipItem &)> &change);
    void togglePin(const QUuid &id);
    QList<ClipItem> clearUnpinned();
    QList<ClipItem> search(const QString &query, std::optional<ClipKind> kind) const;
    // The clips the filter admits whose preview or link preview holds the query.
    QList<ClipItem> search(
        const QString &query, ClipFilter filter, const std::function<ClipDisplayKind(const ClipItem &)> &kind) const;
    QList<ClipItem> evictImages(const QHash<QString, qint64> &sizes, qint64 budget);

    // Names among `present` (one side folder's listing) that no clip names and
    // that we may delete: only our own side-file names, never anything else.
    QStringList unlistedSideFiles(const QStringList &present, bool imagesFolder) const;

    QByteArray encode() const;
    struct Loaded;
    static Loaded load(const QByteArray &bytes, qint64 limit);
    static ClipHistory decode(const QByteArray &bytes, qint64 limit);

    friend bool operator==(const ClipHistory &, const ClipHistory &) = default;
};

struct ClipHistory::Loaded {
    ClipHistory history;
    bool corrupt = false;
};

inline ClipHistory ClipHistory::decode(const QByteArray &bytes, qint64 limit)
{
    return load(bytes, limit).history;
}

// Text compared without regard to case or accents.
QString clipFolded(const QString &text);

// Which clip the clipboard holds, and the change count that arms auto-clear.
// Cleared only while the pasteboard still holds what was armed: anything
// copied since moves the change count and protects the new content.
struct ClipboardCurrent {
    std::optional<QUuid> itemID;
    std::optional<qint64> armedCount;

    // An older change never replaces a newer arming.
    void set(const QUuid &id, qint64 changeCount);
    void setUnlisted(qint64 changeCount);
    void clear();
    void removed(const QUuid &id);
    std::optional<QUuid> id(qint64 at) const;

    friend bool operator==(const ClipboardCurrent &, const ClipboardCurrent &) = default;
};

// A saved text with an optional keyword.
struct Snippet {
    QUuid id = QUuid::createUuid();
    QString title;
    QString body;
    std::optional<QString> keyword;

    static Snippet make(QString title, QString body, std::optional<QString> keyword = std::nullopt);

    static QByteArray encode(const QList<Snippet> &snippets);
    struct Loaded {
        QList<Snippet> snippets;
        bool corrupt = false;
    };
    static Loaded load(const QByteArray &bytes);
    static QList<Snippet> decode(const QByteArray &bytes) { return load(bytes).snippets; }
    // Keyword prefix hits first, then title or body hits, each in list order.
    static QList<Snippet> filter(const QList<Snippet> &snippets, const QString &query);
    // A new snippet whose title is the first non-blank line of the text.
    static Snippet prefill(const QString &fromClip);

    friend bool operator==(const Snippet &, const Snippet &) = default;
};

} // namespace quendle
