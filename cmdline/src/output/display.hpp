// SPDX-License-Identifier: MIT
#pragma once
// Words from the command line as they appear inside messages.

#include <string>
#include <string_view>

namespace cmdline {

// The word with every byte that is not valid UTF-8 replaced by U+FFFD and every character
// that is not printable (controls, format characters such as U+202E or U+200B, separators
// other than the space, unassigned and private-use code points) or that extends the grapheme
// before it escaped (\n, \t, \u{1b}, \u{202e}), so that a message is always valid text on one
// line, a word can never send escape sequences to the terminal that shows it, and what the
// message shows is what was typed.
std::string display_word(std::string_view word);

}  // namespace cmdline
