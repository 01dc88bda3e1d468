// SPDX-License-Identifier: MIT
#pragma once
// The check that debug builds of parse run on every tree they are given, and the one fault that
// every build finds: a default that does not convert, when it is used.

#include <cmdline/command.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cmdline {

// Throws DeclarationError when check_declarations finds any fault in `root`.
void require_sound_declarations(const Command& root);

// What is wrong with the default of `arg`, if it does not convert to the argument's type.
std::optional<std::string> default_fault(const Arg& arg);

// Throws DeclarationError for the default of `arg`, which does not convert, in the command
// named by `command_path` (the names from the root down).
[[noreturn]] void throw_default_fault(std::span<const std::string_view> command_path, const Arg& arg);

}  // namespace cmdline
