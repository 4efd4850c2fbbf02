#pragma once

#include <QString>

namespace quendle {

// Whether a link may be opened for a preview, decided before any traffic and
// again for every address actually reached: never this machine or the local
// network, never a link that looks like it signs in or carries a secret. Pure.
namespace LinkPreviewPolicy {

enum class Verdict { fetch, privateLink, local };

Verdict verdict(const QString &link);
// A host name or address on this machine or the local network.
bool isLocalHost(const QString &host);

} // namespace LinkPreviewPolicy

} // namespace quendle
