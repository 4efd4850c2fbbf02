#pragma once

#include "WembrelCore/notch/HoverElement.h"

#include <QList>
#include <QSet>
#include <QString>

namespace quendle::RuntimeLinks {

// The groups of the runtime screens whose members fade while another member
// takes part in a highlight.
const QSet<QString> &dimGroups();

// A server row: linked to itself, its port row and any container publishing
// the port.
HoverElement server(int port);
// A container row: linked to itself, the servers on its ports and their port
// rows.
HoverElement container(const QString &name, const QList<int> &ports);

} // namespace quendle::RuntimeLinks
