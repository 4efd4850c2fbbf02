#pragma once

#include "WembrelCore/clipboard/ClipDisplayKind.h"
#include "WembrelCore/clipboard/ClipItem.h"
#include "WembrelCore/clipboard/ColorParser.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace quendle {

namespace ClipText {
// Up to two file names, then " +N" for the rest; "Files" without paths.
QString filesTitle(const QStringList &paths);
QString imageTitle(const QDateTime &date);
// The name an image clip is saved under, without extension.
QString imageFileBase(const QDateTime &date);
QString pixels(qint64 width, qint64 height);
// "rgb(R G B)" or "rgb(R G B / A%)".
QString rgb(const RGBA &colour);

struct Written {
    std::optional<QUrl> url;
    // Why nothing was written, when nothing was.
    QString error;
};
// Writes the PNG into the folder under the base name, numbered when taken;
// never overwrites a file (exclusive create, mode 0600).
Written writeImage(const QByteArray &png, const QString &folder, const QString &base);
} // namespace ClipText

namespace ClipPreview {
// Whether the clip offers a larger preview than its row.
bool offers(const ClipItem &clip, ClipDisplayKind kind);
} // namespace ClipPreview

namespace ClipFileActions {
// The paths that still exist, as file URLs, in their order.
QList<QUrl> existing(const QStringList &paths, const std::function<bool(const QString &)> &exists);
} // namespace ClipFileActions

// The page shown among the files of a files clip.
struct ClipPager {
    int index = 0;
    int count = 0;

    static ClipPager make(int count, int index);
    // "2 of 5"; none for fewer than two pages.
    std::optional<QString> label() const;
    bool canPrevious() const { return index > 0; }
    bool canNext() const { return index < count - 1; }
    // Whether the index changed.
    bool move(int step);

    friend bool operator==(const ClipPager &, const ClipPager &) = default;
};

} // namespace quendle
