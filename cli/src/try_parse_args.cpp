// SPDX-License-Identifier: MIT
// The parse entry: a fresh tree for each call, the parse, and the extraction of the model from
// its Matches.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>

#include <cmdline/parse.hpp>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace kiv {

namespace {

// An extraction failure takes the usage of the tree the line was parsed with, so that no
// second tree is built for the failure's usage line.
Result<Cli> parse_with_tree(const cmdline::Command& tree, std::span<const std::string_view> args) {
    std::variant<cmdline::Matches, cmdline::Error> parsed = cmdline::parse(tree, args);
    if (auto* error = std::get_if<cmdline::Error>(&parsed)) return std::move(*error);
    Result<Cli> cli = Cli::from_matches(std::get<cmdline::Matches>(parsed));
    if (!cli) cli.error().with_root_usage(tree);
    return cli;
}

}  // namespace

// The result owns every text it holds, so it outlives the tree. The tree is made from the
// compiler's constant: making it copies no table and allocates nothing.
Result<Cli> Cli::try_parse_args(std::span<const std::string_view> args) {
    const cmdline::Command tree = build_command();
    return parse_with_tree(tree, args);
}

Result<Cli> Cli::try_parse_args(std::initializer_list<std::string_view> args) {
    return try_parse_args(std::span<const std::string_view>(args.begin(), args.size()));
}

}  // namespace kiv
