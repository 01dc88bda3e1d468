// SPDX-License-Identifier: MIT
// The parse entry: a fresh tree in an arena for each call, the parse, and the extraction of
// the model from its Matches.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>

#include <cmdline/parse.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace kiv {

namespace {

// Room for the whole tree in one block: the tree is built afresh on every call, and an
// arena makes that one allocation instead of one per container.
constexpr std::size_t tree_arena_bytes = 64 * 1024;

// Builds the tree inside `arena` and never runs its destructor: all of the tree lives in the
// arena (a subcommand added from elsewhere is copied in), which releases it at once when it goes.
const cmdline::Command& tree_in(std::pmr::monotonic_buffer_resource& arena) {
    void* place = arena.allocate(sizeof(cmdline::Command), alignof(cmdline::Command));
    return *::new (place) cmdline::Command(build_command(&arena));
}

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

// The result owns every text it holds, so it outlives the tree and its arena.
Result<Cli> Cli::try_parse_args(std::span<const std::string_view> args) {
    std::pmr::monotonic_buffer_resource arena(tree_arena_bytes);
    return parse_with_tree(tree_in(arena), args);
}

Result<Cli> Cli::try_parse_args(std::initializer_list<std::string_view> args) {
    return try_parse_args(std::span<const std::string_view>(args.begin(), args.size()));
}

}  // namespace kiv
