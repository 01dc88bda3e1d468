// SPDX-License-Identifier: MIT
#pragma once
// The name a program goes by in its usage lines, messages and version line.

#include <string>
#include <string_view>

namespace cmdline {

// The last path component of element 0 of the argument vector, trailing separators ignored
// ("dir/" is "dir"; on Windows "\" separates too and ".exe" is dropped), with its control
// characters escaped as in any message. `fallback` when no component is left or it is not
// valid UTF-8.
std::string program_name(std::string_view argv0, std::string_view fallback);

}  // namespace cmdline
