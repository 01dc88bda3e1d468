// SPDX-License-Identifier: MIT
#pragma once
// Command-line words from UTF-16, as Windows gives them, for an engine that takes UTF-8.
//
// A Windows command line may hold a UTF-16 unit that pairs with nothing (a lone surrogate).
// It is kept, written in the 3-byte form UTF-8 would give it were surrogates code points
// (U+D800 is ED A0 80): a path argument turns those bytes back into the same unit, while a
// text argument, which must be valid UTF-8, is refused. U+FFFD in its place would make a
// path that names another file and a text that is silently different.

#include <cmdline/unicode/utf16.hpp>

#include <string>
#include <string_view>

namespace kiv::front_end {

// Unit: char16_t, or wchar_t where it holds UTF-16 (Windows).
template <class Unit> std::string utf8_from_utf16(std::basic_string_view<Unit> units) {
    static_assert(sizeof(Unit) == 2, "UTF-16 units");
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        const cmdline::unicode::DecodedUnit decoded = cmdline::unicode::decode_utf16(units, i);
        const char32_t c = decoded.code_point;
        i += decoded.length;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {  // a lone surrogate too
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace kiv::front_end
