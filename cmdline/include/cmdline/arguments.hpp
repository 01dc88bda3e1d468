// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The words of a program's command line, as the engine takes them.

#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

/// The words of the command line, program name first, in UTF-8. Elsewhere these are the bytes
/// of `argv`; on Windows the command line is read in UTF-16 and converted (a lone surrogate
/// kept, so that a path names the same file), since the `argv` of `main` went through the
/// ANSI code page and lost whatever that cannot show. Empty when Windows cannot split the line.
[[nodiscard]] std::vector<std::string> program_arguments(int argc, char** argv);

/// The same words as views that stay valid until the program ends, for the calls that take
/// the arguments of `main`: elsewhere the bytes of `argv` itself; on Windows the words of
/// program_arguments, read once for the process and kept (the command line of a process never
/// changes), or the bytes of `argv` when Windows cannot split the line.
[[nodiscard]] std::vector<std::string_view> main_arguments(int argc, char** argv);

}  // namespace cmdline
