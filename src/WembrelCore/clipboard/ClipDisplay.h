#pragma once

#include "WembrelCore/clipboard/ClipDisplayKind.h"
#include "WembrelCore/clipboard/ClipFilter.h"
#include "WembrelCore/clipboard/ClipItem.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <variant>

namespace quendle {

// The display kind of a stored clip.
ClipDisplayKind displayKindOf(const ClipItem &item);
// The display kind a clip of this text would get if it were recorded now.
ClipDisplayKind displayKindOfCopiedText(const QString &text);

namespace ContactHeuristic {
bool isEmailOrPhone(const QString &text);
} // namespace ContactHeuristic

namespace CodeHeuristic {
bool looksLikeCode(const QString &text);
} // namespace CodeHeuristic

// The shared row ids of the palette and the Saved list.
namespace ClipPaletteRowID {
QString snippet(const QUuid &id);
QString clip(const QUuid &id);
} // namespace ClipPaletteRowID

// One row of the Saved list: a snippet or a pinned clip.
struct SavedEntry {
    std::variant<Snippet, ClipItem> value;
    QString id() const;
    QString title() const;
    friend bool operator==(const SavedEntry &, const SavedEntry &) = default;
};

namespace SavedList {
using KindOf = std::function<ClipDisplayKind(const ClipItem &)>;
QList<SavedEntry> entries(
    const QList<Snippet> &snippets, const ClipHistory &history, const QString &query, const KindOf &kind);
qsizetype count(const QList<Snippet> &snippets, const ClipHistory &history);
} // namespace SavedList

} // namespace quendle
