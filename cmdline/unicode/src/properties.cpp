// SPDX-License-Identifier: MIT
#include <cmdline/unicode/properties.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "tables.hpp"

namespace cmdline::unicode {
namespace {

// The tables are sorted, disjoint ranges: the candidate is the last range starting at or before cp.
template <std::size_t N> bool in_table(const detail::Range (&table)[N], char32_t cp) noexcept {
    const auto* after = std::upper_bound(std::begin(table), std::end(table), cp,
                                         [](char32_t value, const detail::Range& r) { return value < r.first; });
    return after != std::begin(table) && cp <= std::prev(after)->last;
}

}  // namespace

bool is_printable(char32_t code_point) noexcept {
    if (code_point < 0x80) return code_point >= 0x20 && code_point < 0x7F;  // hot path: plain ASCII
    if (code_point > 0x10FFFF) return false;                                // not a code point at all
    return !in_table(detail::not_printable, code_point);
}

bool is_grapheme_extend(char32_t code_point) noexcept {
    if (code_point < detail::grapheme_extend[0].first) return false;  // covers all of ASCII and Latin-1
    return in_table(detail::grapheme_extend, code_point);
}

}  // namespace cmdline::unicode
