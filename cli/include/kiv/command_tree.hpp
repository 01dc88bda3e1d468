// SPDX-License-Identifier: MIT
#pragma once
// The kiv command tree and the set of its top-level command names.

#include <cmdline/command.hpp>

#include <memory_resource>
#include <string_view>

namespace kiv {

// A new, complete tree: the root "kiv" with every top-level command, "live" with its own.
// Every container draws from `memory`, so a parse can keep the whole tree in one arena.
cmdline::Command build_command(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// Appends the subcommands of "live" (one per LiveCommands variant), after whatever it
// already holds.
cmdline::Command& declare_live_subcommands(cmdline::Command& live);

// True exactly for the names of the top-level commands, one per Commands variant (not
// aliases, not "help").
bool has_subcommand(std::string_view name) noexcept;

}  // namespace kiv
