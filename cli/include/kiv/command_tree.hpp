#pragma once
// The kiv command tree and the set of its top-level command names.

#include <cmdline/command.hpp>

#include <memory_resource>
#include <string_view>

namespace kiv {

// A new, complete tree: the root "kiv" with its 28 top-level commands, "live" with its 13.
// Every container draws from `memory`, so a parse can keep the whole tree in one arena.
cmdline::Command build_command(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// Appends the 13 subcommands of "live", after whatever it already holds.
cmdline::Command& declare_live_subcommands(cmdline::Command& live);

// True exactly for the 28 top-level command names (not aliases, not "help").
bool has_subcommand(std::string_view name) noexcept;

}  // namespace kiv
