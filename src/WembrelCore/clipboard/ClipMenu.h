#pragma once

#include "WembrelCore/clipboard/ClipItem.h"
#include "WembrelCore/ears/EarContent.h"
#include "WembrelCore/events/EventTexts.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The commands of a clip's context menu, in the order they are shown.
namespace ClipMenu {

struct Entry {
    enum class Kind {
        pin,
        neverRecord,
        copy,
        copyPlain,
        copyOriginal,
        separator,
        openLink,
        openInPreview,
        openFiles,
        showInFinder,
        saveAsSnippet,
        remove
    };
    Kind kind = Kind::copy;
    // Whether the clip is pinned (pin).
    bool pinned = false;
    // The source application's name (neverRecord).
    QString appName;

    QString title() const;
    std::optional<QString> keys() const;
    friend bool operator==(const Entry &, const Entry &) = default;
};

QList<Entry> entries(const ClipItem &clip, const std::optional<QString> &appName);

} // namespace ClipMenu

// Who wrote the pasteboard that a copy toast confirms.
enum class CopyOrigin { otherApp, ownApp, cleanedLink };

namespace CopyToastText {

struct EarKind {
    enum class Kind { copied, plainText, linkCleaned };
    Kind kind = Kind::copied;
    qint64 characters = 0;
    friend bool operator==(const EarKind &, const EarKind &) = default;
};

struct ClipEar {
    QString symbol;
    QString left;
    std::optional<QString> right;
    QString line;
    friend bool operator==(const ClipEar &, const ClipEar &) = default;
};

ClipEar ear(const EarKind &kind, bool redact);
EarContent tinted(const QString &symbol, const QString &text, const std::optional<QString> &hex);
// Only copies made in other programs follow the user's copy-toast mode.
bool followsCopyMode(CopyOrigin origin);

} // namespace CopyToastText

} // namespace quendle
