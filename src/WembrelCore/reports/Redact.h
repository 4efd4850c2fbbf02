#pragma once

#include <QString>

namespace quendle {

// Removes personal data from text that leaves the machine in a report: the
// user name in paths (homes and media folders on macOS and Linux, and that
// name wherever else it is a path component), e-mail addresses and bot
// tokens.
namespace Redact {

QString text(const QString &text);
// The whole text is exactly one e-mail address.
bool looksLikeEmail(const QString &text);

} // namespace Redact
} // namespace quendle
