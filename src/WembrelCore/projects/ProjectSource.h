#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QStringList>

namespace quendle {

// Where a project can be found.
enum class ProjectSource { agents, editors, servers, folders, spotlight };

template <>
struct EnumNames<ProjectSource> {
    static constexpr std::array<std::pair<ProjectSource, std::string_view>, 5> items{{
        {ProjectSource::agents, "agents"},
        {ProjectSource::editors, "editors"},
        {ProjectSource::servers, "servers"},
        {ProjectSource::folders, "folders"},
        {ProjectSource::spotlight, "spotlight"},
    }};
};

namespace ProjectSources {

// The raw values of the sources that are on by default (all but spotlight).
const QStringList &defaultOn();

} // namespace ProjectSources

} // namespace quendle
