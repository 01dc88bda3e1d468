// The whole command line from the Matches of the root: a top-level command, or none.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>

#include <optional>
#include <string_view>
#include <utility>

namespace kiv {

Result<Cli> Cli::from_matches(cmdline::Matches& matches) {
    const std::optional<std::string_view> name = matches.subcommand_name();
    if (!name || !has_subcommand(*name)) return Cli{};
    Result<Commands> command = Commands::from_matches(matches);
    if (!command) return std::move(command).error();
    return Cli{std::move(command).value()};
}

}  // namespace kiv
