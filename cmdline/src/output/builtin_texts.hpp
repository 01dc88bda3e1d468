// SPDX-License-Identifier: MIT
// What help and completion say of the built-in help and version arguments and the help
// subcommand: written once, so that the two always describe them alike.
#pragma once

#include <string_view>

namespace cmdline::builtin_texts {

inline constexpr std::string_view help_about = "Print help";
inline constexpr std::string_view version_about = "Print version";
inline constexpr std::string_view help_command_about = "Print this message or the help of the given subcommand(s)";

} // namespace cmdline::builtin_texts
