// SPDX-License-Identifier: MIT
#include "output/display.hpp"

#include <cmdline/unicode/utf8.hpp>

namespace cmdline {

namespace {

bool is_control(char32_t c) noexcept { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void append_escape(std::string& out, char32_t c) {
    constexpr char hex[] = "0123456789abcdef";
    switch (c) {
        case U'\t': out += "\\t"; return;
        case U'\n': out += "\\n"; return;
        case U'\r': out += "\\r"; return;
        case U'\0': out += "\\0"; return;
        default: break;
    }
    out += "\\u{";
    if (c >= 0x10) out += hex[(c >> 4) & 0xF];
    out += hex[c & 0xF];
    out += '}';
}

}  // namespace

std::string display_word(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size();) {
        const unicode::Decoded d = unicode::decode_utf8(word, i);
        if (!d.valid)
            unicode::append_utf8(out, 0xFFFD);
        else if (is_control(d.code_point))
            append_escape(out, d.code_point);
        else
            out.append(word.substr(i, d.length));
        i += d.length;
    }
    return out;
}

}  // namespace cmdline
