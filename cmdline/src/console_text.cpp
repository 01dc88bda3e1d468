/*
 * Turns UTF-8 text into UTF-16 units, one decoded character at a time, putting a carriage return
 * before each line feed.
 */
#include "console_text.hpp"

#include <unicode/utf16.hpp>
#include <unicode/utf8.hpp>

namespace cmdline {

std::u16string console_units(std::string_view text) {
    std::u16string units;
    // The extra sixteenth leaves room for the added returns.
    units.reserve(text.size() + text.size() / 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const unicode::Decoded decoded = unicode::decode_utf8(text, pos);
        pos += decoded.length;
        if (decoded.code_point == U'\n') units.push_back(u'\r');
        unicode::append_utf16(units, decoded.code_point);  // U+FFFD when not valid
    }
    return units;
}

}  // namespace cmdline
