#pragma once

#include <QString>

#include <optional>

// A model id reduced to the few characters shown beside the context gauge.
namespace quendle::AgentModelName {

std::optional<QString> shortName(const std::optional<QString> &id);

} // namespace quendle::AgentModelName
