#pragma once

#include <QStringList>

namespace quendle::CloudflareDNS {

// The public resolver addresses the DNS switch writes into a network service.
const QStringList &servers();

// Whether a network service name may be handed to the DNS switch: it must be
// one of the listed names and carry nothing that could break out of a
// command's argument.
bool safeService(const QString &name, const QStringList &listed);

} // namespace quendle::CloudflareDNS
