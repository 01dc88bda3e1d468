#pragma once
/// @file
/// The typed front end in one step: the tree of a program's declarations, parsed and filled.
///
///     struct Todo { ...; static constexpr cmdline::Declaration declaration{.name = "todo", ...}; ... };
///     const cmdline::Command tree = cmdline::command_tree<Todo>();
///     std::variant<Todo, cmdline::Error> parsed = cmdline::parse_as<Todo>(tree, argv);

#include <cmdline/declaration.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/typed_fill.hpp>
#include <cmdline/typed_tree.hpp>

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace cmdline {

/// Parses `argv` against `tree`, the tree of Root (command_tree<Root>()), and fills a Root: the
/// value, or the failure to show the user (a help or version request included), completed
/// against `tree`. The value owns every text it holds.
template <class Root>
[[nodiscard]] std::variant<Root, Error> parse_as(const Command& tree, std::span<const std::string_view> argv) {
    std::variant<Matches, Error> parsed = parse(tree, argv);
    if (auto* error = std::get_if<Error>(&parsed)) return std::move(*error);
    std::variant<Root, Error> out(std::in_place_index<0>);
    if (std::optional<Error> failure = fill(std::get<Matches>(parsed), std::get<0>(out)))
        return std::move(failure->with_root_usage(tree, argv));
    return out;
}

}  // namespace cmdline
