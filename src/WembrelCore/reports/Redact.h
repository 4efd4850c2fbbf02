#pragma once

#include <QSet>
#include <QString>

namespace quendle {

// Removes personal data from text that leaves the machine in a report: the
// user name in paths (homes and media folders on macOS and Linux, and that
// name wherever else it is a path component), e-mail addresses and bot
// tokens.
namespace Redact {

QString text(const QString &text);
// With the names of the user that are known without a home path in the text
// (`text` above uses the login name and the home folder's).
QString text(const QString &text, const QSet<QString> &knownNames);
// The whole text is exactly one e-mail address.
bool looksLikeEmail(const QString &text);

} // namespace Redact
} // namespace quendle
