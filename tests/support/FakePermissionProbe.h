#pragma once

#include "WembrelCore/permissions/PermissionProbe.h"

#include <QHash>
#include <QList>

namespace quendle {

// Answers from a table; unset permissions read as notDetermined. Records what was asked.
class FakePermissionProbe : public PermissionProbe {
public:
    QHash<PermissionID, PermissionState> states;
    QList<PermissionID> asked;

    PermissionState state(PermissionID id) override
    {
        asked.append(id);
        return states.value(id, PermissionState::notDetermined);
    }
};

} // namespace quendle
