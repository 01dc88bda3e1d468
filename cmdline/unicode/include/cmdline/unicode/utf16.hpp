// SPDX-License-Identifier: MIT
#pragma once
// Walking UTF-16 units, the form in which Windows keeps paths and command lines.

#include <cstddef>
#include <string>
#include <string_view>

namespace cmdline::unicode {

struct DecodedUnit {
    char32_t code_point;  // a lone surrogate comes back as its own value (0xD800 to 0xDFFF)
    std::size_t length;   // units consumed: 2 for a surrogate pair, 1 otherwise
};

// The character that starts at units[pos]; pos must be < units.size(). A surrogate that pairs
// with nothing is returned as itself rather than as U+FFFD, so that a caller can keep it (a
// path must still name the same file) or show it for what it is.
template <class Unit>
constexpr DecodedUnit decode_utf16(std::basic_string_view<Unit> units, std::size_t pos) noexcept {
    static_assert(sizeof(Unit) == 2, "UTF-16 units");
    const char32_t first = static_cast<char16_t>(units[pos]);
    if (first >= 0xD800 && first < 0xDC00 && pos + 1 < units.size()) {
        const char32_t second = static_cast<char16_t>(units[pos + 1]);
        if (second >= 0xDC00 && second < 0xE000)
            return {0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), 2};
    }
    return {first, 1};
}

// Appends the UTF-16 form of a code point: one unit, or a surrogate pair above U+FFFF.
// Surrogates and values above U+10FFFF become U+FFFD, so that what is written always pairs.
template <class Unit> void append_utf16(std::basic_string<Unit>& out, char32_t code_point) {
    static_assert(sizeof(Unit) == 2, "UTF-16 units");
    if ((code_point >= 0xD800 && code_point < 0xE000) || code_point > 0x10FFFF) code_point = 0xFFFD;
    if (code_point < 0x10000) {
        out.push_back(static_cast<Unit>(code_point));
    } else {
        code_point -= 0x10000;
        out.push_back(static_cast<Unit>(0xD800 + (code_point >> 10)));
        out.push_back(static_cast<Unit>(0xDC00 + (code_point & 0x3FF)));
    }
}

}  // namespace cmdline::unicode
