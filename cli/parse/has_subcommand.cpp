// The set of top-level command names, one per variant of Commands. Aliases are not in it: the
// parser records a command typed through an alias under its own name.

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>

namespace kiv {
namespace {

template <std::size_t... I> constexpr auto names_of(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{
        std::variant_alternative_t<I, Commands::variant>::declaration.name...};
}

constexpr auto top_level_names = names_of(std::make_index_sequence<std::variant_size_v<Commands::variant>>{});

}  // namespace

bool has_subcommand(std::string_view name) noexcept {
    return std::ranges::find(top_level_names, name) != top_level_names.end();
}

}  // namespace kiv
