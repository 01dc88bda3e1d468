// SPDX-License-Identifier: MIT
#pragma once
// Words from the command line as they appear inside messages.

#include <string>
#include <string_view>

namespace cmdline {

// The word with every byte that is not valid UTF-8 replaced by U+FFFD and every control
// character escaped (\n, \t, \u{1b}), so that a message is always valid text on one line and
// a word can never send escape sequences to the terminal that shows it.
std::string display_word(std::string_view word);

}  // namespace cmdline
