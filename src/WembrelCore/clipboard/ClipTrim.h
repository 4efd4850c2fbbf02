#pragma once

#include <QChar>
#include <QString>

// The trimming and line rules the clipboard's texts share.
namespace quendle::ClipTrim {

// Spaces, tabs and the other space separators, not line breaks.
inline bool isBlankSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

inline bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

template <typename Pred> QString trimmedBy(const QString &text, Pred strip)
{
    qsizetype start = 0, end = text.size();
    while (start < end && strip(text.at(start)))
        ++start;
    while (end > start && strip(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Trimmed of spaces and tabs, line breaks kept.
inline QString spaces(const QString &text)
{
    return trimmedBy(text, isBlankSpace);
}
// Trimmed of white space and line breaks.
inline QString all(const QString &text)
{
    return trimmedBy(text, [](QChar c) { return c.isSpace(); });
}

} // namespace quendle::ClipTrim
