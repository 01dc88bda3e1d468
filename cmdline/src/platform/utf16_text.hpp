// SPDX-License-Identifier: MIT
#pragma once
// UTF-16 from Windows (the command line, the environment) as the UTF-8 the engine takes. A
// lone surrogate is kept in the 3-byte form UTF-8 would give it were surrogates code points:
// a path argument turns those bytes back into the same unit, while a text, which must be
// valid UTF-8, is refused. U+FFFD in its place would make a path that names another file.

#include <cmdline/unicode/utf16.hpp>
#include <cmdline/unicode/utf8.hpp>

#include <string>
#include <string_view>

namespace cmdline {

template <class Unit> std::string utf8_from_utf16(std::basic_string_view<Unit> units) {
    static_assert(sizeof(Unit) == 2, "UTF-16 units");
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        const unicode::DecodedUnit decoded = unicode::decode_utf16(units, i);
        const char32_t c = decoded.code_point;
        i += decoded.length;
        if (c >= 0xD800 && c <= 0xDFFF) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            unicode::append_utf8(out, c);
        }
    }
    return out;
}

}  // namespace cmdline
