#pragma once
/// @file
/// The typed front end in one step: the tree of a program's declarations, parsed and filled.
///
///     static const cmdline::Parser<Todo> parser;  // Todo: the root struct, with its declaration
///     std::variant<Todo, cmdline::Error> parsed = parser.parse(argv);

#include <cmdline/declaration.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/typed_fill.hpp>
#include <cmdline/typed_tree.hpp>

#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace cmdline {

/// The parser of the program whose root command is declared by Root: the tree is derived once,
/// when the parser is made, and each parse fills a Root from it. A parse can only ever use the
/// tree of its own declarations.
template <class Root> class Parser {
public:
    /// Derives the tree; its containers draw from `memory`.
    explicit Parser(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : tree_(command_tree<Root>(memory)) {}

    /// The tree, for help, completion or manual pages.
    [[nodiscard]] const Command& command() const noexcept { return tree_; }

    /// Parses `argv` (element 0 is the program name) and fills a Root: the value, or the failure
    /// to show the user (a help or version request included). The value owns every text it holds.
    [[nodiscard]] std::variant<Root, Error> parse(std::span<const std::string_view> argv) const {
        return filled(cmdline::parse(tree_, argv), argv);
    }

    /// The same, with the variables of `environment` in place of the process's.
    [[nodiscard]] std::variant<Root, Error> parse(std::span<const std::string_view> argv,
                                                  const Environment& environment) const {
        return filled(cmdline::parse(tree_, argv, environment), argv);
    }

private:
    std::variant<Root, Error> filled(std::variant<Matches, Error> parsed,
                                     std::span<const std::string_view> argv) const {
        if (auto* error = std::get_if<Error>(&parsed)) return std::move(*error);
        std::variant<Root, Error> out(std::in_place_index<0>);
        if (std::optional<Error> failure = fill(std::get<Matches>(parsed), std::get<0>(out)))
            return std::move(failure->with_root_usage(tree_, argv));
        return out;
    }

    Command tree_;
};

}  // namespace cmdline
