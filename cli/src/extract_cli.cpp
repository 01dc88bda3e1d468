// SPDX-License-Identifier: MIT
// The whole command line from the Matches of the root: a top-level command, or none.

#include <kiv/cli.hpp>

#include <cmdline/typed_fill.hpp>

#include <optional>
#include <utility>

namespace kiv {

Result<Cli> Cli::from_matches(cmdline::Matches& matches) {
    Result<Cli> cli(std::in_place);
    if (std::optional<cmdline::Error> failure = cmdline::fill(matches, cli.value())) return std::move(*failure);
    return cli;
}

}  // namespace kiv
