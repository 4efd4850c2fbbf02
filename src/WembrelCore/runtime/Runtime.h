#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The language runtime of a development server process; raw values are the
// case names.
enum class Runtime { node, bun, deno, python, ruby, php, java, dotnet, rust, elixir, other };

template <>
struct EnumNames<Runtime> {
    static constexpr std::array<std::pair<Runtime, std::string_view>, 11> items{{
        {Runtime::node, "node"},
        {Runtime::bun, "bun"},
        {Runtime::deno, "deno"},
        {Runtime::python, "python"},
        {Runtime::ruby, "ruby"},
        {Runtime::php, "php"},
        {Runtime::java, "java"},
        {Runtime::dotnet, "dotnet"},
        {Runtime::rust, "rust"},
        {Runtime::elixir, "elixir"},
        {Runtime::other, "other"},
    }};
};

} // namespace quendle
