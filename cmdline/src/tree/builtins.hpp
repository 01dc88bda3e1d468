// SPDX-License-Identifier: MIT
#pragma once
// The built-in nodes every tree has without declaring them: the -h/--help flag on every
// command, the -V/--version flag on a command with a version, and the help subcommand on a
// command with subcommands (unless it declares its own "help"). They are ordinary arguments
// and an ordinary command, told apart by their kind (ArgAction::Help, ArgAction::Version,
// is_help_command()), never by their names; they live in static storage, so a tree gains them
// without allocating.

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>

#include <span>
#include <string_view>

namespace cmdline::builtins {

// The built-in arguments of `command`, in the order help lists them: --help, then --version
// when the command has a version.
std::span<const Arg> args_of(const Command& command) noexcept;

// The built-in option of `command` with this long name or short letter; null when none has it.
const Arg* find_long(const Command& command, std::string_view long_name) noexcept;
const Arg* find_short(const Command& command, char letter) noexcept;

// The help subcommand of `command`: null when it has no subcommands or declares one of the
// same name.
const Command* help_command_of(const Command& command) noexcept;
// Whether `command` is the built-in help subcommand.
bool is_help_command(const Command& command) noexcept;
// The name of the built-in help subcommand, which repeats a help request wherever it stands
// after it ("help help", "help live help").
std::string_view help_command_name() noexcept;

// The built-in subcommand `word` names on `command`: the help subcommand, unless the command
// declares one of that name; else null. A word of another name costs one comparison.
const Command* builtin_subcommand(const Command& command, std::string_view word) noexcept;

}  // namespace cmdline::builtins
