// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 decoding and validation (strict: no overlongs, no surrogates, nothing above U+10FFFF).

#include <cstddef>
#include <string>
#include <string_view>

namespace cmdline::unicode {

struct Decoded {
    char32_t code_point;  // U+FFFD when the sequence is invalid
    std::size_t length;   // bytes consumed; 1 for an invalid byte
    bool valid;
};

// Decodes the sequence that starts at text[pos]; pos must be < text.size().
Decoded decode_utf8(std::string_view text, std::size_t pos) noexcept;

bool is_valid_utf8(std::string_view text) noexcept;

// Appends the UTF-8 encoding of a code point (surrogates and values above U+10FFFF become U+FFFD).
void append_utf8(std::string& out, char32_t code_point);

}  // namespace cmdline::unicode
