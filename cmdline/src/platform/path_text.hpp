// SPDX-License-Identifier: MIT
#pragma once
// Paths from the bytes of a command-line word.

#include <filesystem>
#include <string_view>

namespace cmdline {

// POSIX paths keep the bytes as they are. Windows paths are UTF-16: the word is read as
// UTF-8 in which a lone surrogate (the generalised form that a UTF-16 command line turns
// into) stays a lone surrogate unit rather than becoming U+FFFD.
std::filesystem::path path_from_bytes(std::string_view bytes);

}  // namespace cmdline
