#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace quendle::TunnelParser {

// kubectl port forwards and cloudflared tunnels, from the argument vector
// alone (argv[0] first).
std::optional<Tunnel> parse(qint32 pid, const QStringList &argv);
std::optional<Tunnel> parseKubectl(qint32 pid, const QStringList &args);
std::optional<Tunnel> parseCloudflared(qint32 pid, const QStringList &args);
// kubectl options that take a value.
const QSet<QString> &valueFlags();

} // namespace quendle::TunnelParser
