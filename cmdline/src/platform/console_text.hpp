// SPDX-License-Identifier: MIT
#pragma once
// Text for a Windows console: the UTF-16 that its wide-character output takes.

#include <cstddef>
#include <string>
#include <string_view>

namespace cmdline {

// `text` (UTF-8) in UTF-16, with every "\n" written "\r\n" as a text-mode stream writes it to
// a file. Bytes that are not valid UTF-8 become U+FFFD each, as a UTF-8 terminal shows them and
// as the engine's messages show a word that is not valid UTF-8: a lone surrogate kept in a path
// (ED A0 80) can never reach the console as an unpaired unit.
std::u16string console_units(std::string_view text);

// How many of `units` to give the console in one write of at most `most` units: a console may
// refuse a long write (older ones, over about 64 KB), and a pair is never split between two.
std::size_t console_part_size(std::u16string_view units, std::size_t most);

}  // namespace cmdline
