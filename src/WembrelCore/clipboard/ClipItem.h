#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace quendle {

// What a clip holds; stored as its raw text.
enum class ClipKind { text, url, color, image, files };

template <>
struct EnumNames<ClipKind> {
    static constexpr std::array<std::pair<ClipKind, std::string_view>, 5> items{{
        {ClipKind::text, "text"},
        {ClipKind::url, "url"},
        {ClipKind::color, "color"},
        {ClipKind::image, "image"},
        {ClipKind::files, "files"},
    }};
};

// The stored preview of a link, kept inside the clip.
struct LinkPreview {
    std::optional<QString> title;
    std::optional<QString> summary;
    std::optional<QString> site;
    std::optional<QByteArray> icon;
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
    friend bool operator==(const ClipItem &, const ClipItem &) = default;
};

// The clips, newest first.
struct ClipHistory {
    QList<ClipItem> items;
    int limit = 50;
    friend bool operator==(const ClipHistory &, const ClipHistory &) = default;
};

// Which clip the clipboard holds, and the change count that arms auto-clear.
struct ClipboardCurrent {
    std::optional<QUuid> itemID;
    std::optional<int> armedCount;
    friend bool operator==(const ClipboardCurrent &, const ClipboardCurrent &) = default;
};

// A saved text with an optional keyword.
struct Snippet {
    QUuid id = QUuid::createUuid();
    QString title;
    QString body;
    std::optional<QString> keyword;
    friend bool operator==(const Snippet &, const Snippet &) = default;
};

} // namespace quendle
