// SPDX-License-Identifier: MIT
#include "platform/console_text.hpp"

#include <cmdline/unicode/utf16.hpp>
#include <cmdline/unicode/utf8.hpp>

namespace cmdline {

std::u16string console_units(std::string_view text) {
    std::u16string units;
    // Each newline adds a unit of its own, so the reserve allows for one per 16 bytes; text with
    // more of them only makes the string grow.
    units.reserve(text.size() + text.size() / 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const unicode::Decoded decoded = unicode::decode_utf8(text, pos);
        pos += decoded.length;
        if (decoded.code_point == U'\n') units.push_back(u'\r');
        unicode::append_utf16(units, decoded.code_point);  // U+FFFD when not valid
    }
    return units;
}

std::size_t console_part_size(std::u16string_view units, std::size_t most) {
    if (units.size() <= most) return units.size();
    // With `most` 8192 and a high surrogate in units[8191] the result is 8191, so the pair opens
    // the next part. A `most` of 1 skips the step back, since 0 would keep a calling loop from
    // advancing.
    const bool ends_inside_pair = most > 1 && units[most - 1] >= 0xD800 && units[most - 1] < 0xDC00;
    return ends_inside_pair ? most - 1 : most;
}

}  // namespace cmdline
