// SPDX-License-Identifier: MIT
#pragma once
// The name a program goes by in its usage lines, messages and version line.

#include <cmdline/command.hpp>

#include <span>
#include <string>
#include <string_view>

namespace cmdline {

// The program name a parse of `argv` against `root` gives: the last path component of element
// 0, trailing separators ignored ("dir/" is "dir"; on Windows "\" separates too and ".exe" is
// dropped), with its control characters escaped as in any message. The root command's name
// when `argv` is empty, no component is left or it is not valid UTF-8.
std::string program_name(const Command& root, std::span<const std::string_view> argv);

}  // namespace cmdline
