#pragma once
// Words from the command line as they appear inside messages.

#include <string>
#include <string_view>

namespace cmdline {

// The word with every byte that is not valid UTF-8 replaced by U+FFFD, so that a message is
// always valid text whatever the input was.
std::string display_word(std::string_view word);

}  // namespace cmdline
