#pragma once

#include <QString>

// Counting and cutting text by user-perceived characters (grapheme clusters),
// so a cut never splits an emoji or a letter from its accent. Length limits
// on user texts count these, not code units.
namespace quendle::GraphemeText {

qsizetype count(const QString &text);
// The first n characters (the whole text when it has n or fewer).
QString prefix(const QString &text, qsizetype n);
// The text when it has at most limit characters, else its first limit - 1
// characters followed by "…".
QString truncated(const QString &text, qsizetype limit);

} // namespace quendle::GraphemeText
