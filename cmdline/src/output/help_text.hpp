// SPDX-License-Identifier: MIT
#pragma once
// Help and usage of a command that inherits the global options of the commands above it.

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/text_format.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

// The help of `command`, named by `path`, listing after its own options `inherited`: the
// global options of the commands above it.
std::string render_help(const Command& command, std::span<const std::string_view> path, const TextFormat& format,
                        std::span<const Arg* const> inherited);
// "Usage: ..." of `command`, with "[OPTIONS]" also when only inherited options apply.
std::string render_usage(const Command& command, std::span<const std::string_view> path, bool inherited_options);

// The global arguments of the commands above the one that `path` names below `root`
// (path[0] names the program, the other names are commands), nearest command last.
std::vector<const Arg*> inherited_globals(const Command& root, std::span<const std::string_view> path);

// The tags after an argument's help: "[env: NAME]", "[default: x]", "[possible values: a, b]".
std::string argument_tags(const Arg& arg);
// "<NAME>", "[NAME]", "<NAME>...": a positional argument as usage, help and messages write it.
void append_positional(std::string& out, const Arg& arg);
// What follows an option's name: "..." for a counter, " <VALUE>" for an option with a value.
void append_option_value(std::string& out, const Arg& arg);
// The left column of an option: "-v, --verbose...", "    --cache, --no-cache", "-t, --tag <TAG>".
std::string option_column(const Arg& arg);

}  // namespace cmdline
