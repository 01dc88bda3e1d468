/*
 * Copies a word into valid UTF-8: one that is valid already is returned unchanged, otherwise it is
 * rebuilt piece by piece as decode_utf8 splits it.
 */
#include "display.hpp"

#include <unicode/utf8.hpp>

namespace cmdline {

std::string display_word(std::string_view word) {
    if (unicode::is_valid_utf8(word)) return std::string(word);
    std::string out;
    out.reserve(word.size() + 8);
    for (std::size_t i = 0; i < word.size();) {
        const unicode::Decoded d = unicode::decode_utf8(word, i);
        if (d.valid) out.append(word.substr(i, d.length));
        else unicode::append_utf8(out, 0xFFFD);
        i += d.length;
    }
    return out;
}

}  // namespace cmdline
