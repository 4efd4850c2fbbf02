#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QSet>
#include <QString>

namespace quendle {

// The kinds of user the onboarding offers; each turns on a set of modules.
enum class Persona { everyday, developer, aiEngineer, freelancer, writer, videoEditor };

template <>
struct EnumNames<Persona> {
    static constexpr std::array<std::pair<Persona, std::string_view>, 6> items{{
        {Persona::everyday, "general"},
        {Persona::developer, "developer"},
        {Persona::aiEngineer, "aiEngineer"},
        {Persona::freelancer, "freelancer"},
        {Persona::writer, "writer"},
        {Persona::videoEditor, "videoEditor"},
    }};
};

// The ids of the modules a persona turns on.
QSet<QString> modules(Persona persona);

} // namespace quendle
