#pragma once

#include "WembrelCore/clipboard/ClipItem.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <variant>

namespace quendle {

// The keyword a snippet is found by in the palette.
namespace SnippetKeyword {

inline constexpr qsizetype maxLength = 40;

struct Taken {
    QString title;
    friend bool operator==(const Taken &, const Taken &) = default;
};
struct HasSpaces {
    friend bool operator==(const HasSpaces &, const HasSpaces &) = default;
};
struct NotLowercase {
    friend bool operator==(const NotLowercase &, const NotLowercase &) = default;
};
using Issue = std::variant<Taken, HasSpaces, NotLowercase>;

QString normalize(const QString &text);
std::optional<Issue> issue(const QString &keyword, const QUuid &id, const QList<Snippet> &snippets);

} // namespace SnippetKeyword

namespace SnippetKeywordIssueText {
QString text(const SnippetKeyword::Issue &issue);
} // namespace SnippetKeywordIssueText

// Fills a snippet's placeholders when it is pasted.
namespace SnippetExpander {

const QStringList &placeholders();
// The placeholders of the list that occur in the body, in order of first use.
QStringList placeholders(const QString &body);

struct Expanded {
    QString text;
    // Characters the caret moves left after pasting to land on {cursor}.
    std::optional<qsizetype> cursorBack;
    friend bool operator==(const Expanded &, const Expanded &) = default;
};
Expanded expandWithCursor(const QString &body, const QDateTime &now, const std::optional<QString> &clipboard,
    const QString &uuid, const QTimeZone &timeZone);
QString expand(const QString &body, const QDateTime &now, const std::optional<QString> &clipboard, const QString &uuid,
    const QTimeZone &timeZone);

} // namespace SnippetExpander

} // namespace quendle
