// SPDX-License-Identifier: MIT
#include "output/display.hpp"

#include <cmdline/unicode/properties.hpp>
#include <cmdline/unicode/utf8.hpp>

namespace cmdline {

namespace {

// Shown as itself: printable, and not a mark that would join the character before it (a
// quote of the message, say) into something other than what was typed.
bool shows_as_itself(char32_t c) noexcept { return unicode::is_printable(c) && !unicode::is_grapheme_extend(c); }

void append_escape(std::string& out, char32_t c) {
    constexpr char hex[] = "0123456789abcdef";
    switch (c) {
        case U'\t': out += "\\t"; return;
        case U'\n': out += "\\n"; return;
        case U'\r': out += "\\r"; return;
        case U'\0': out += "\\0"; return;
        default: break;
    }
    char digits[8];
    int count = 0;
    do {
        digits[count++] = hex[c & 0xF];
        c >>= 4;
    } while (c != 0);
    out += "\\u{";
    while (count > 0) out += digits[--count];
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
        else if (d.code_point < 0x7F && d.code_point >= 0x20)
            out += static_cast<char>(d.code_point);  // the common case, without a table look-up
        else if (shows_as_itself(d.code_point))
            out.append(word.substr(i, d.length));
        else
            append_escape(out, d.code_point);
        i += d.length;
    }
    return out;
}

}  // namespace cmdline
