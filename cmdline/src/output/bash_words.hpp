// SPDX-License-Identifier: MIT
#pragma once
// The words of a completion request from bash, which hands them over as typed.

#include <string>
#include <string_view>

namespace cmdline {

// The word the program would receive for `word`, a word as bash hands it to a completion
// function: its quotes and backslashes still in place. An unfinished quote runs to the end.
std::string bash_unquote(std::string_view word);

}  // namespace cmdline
