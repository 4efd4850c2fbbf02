#pragma once

#include <QString>

namespace quendle {

// readRootDomainFlag on Linux: the lid flags from systemd-logind over the system bus.
namespace LogindLidFlags {

bool read(const QString &key);

} // namespace LogindLidFlags

} // namespace quendle
