#pragma once

#include <QString>

namespace quendle::GraphemeText {

// Length limits on user texts count user-perceived characters, not code units.
qsizetype count(const QString &text);
// The first n user-perceived characters of a text.
QString prefix(const QString &text, qsizetype n);

} // namespace quendle::GraphemeText
