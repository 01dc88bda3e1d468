// SPDX-License-Identifier: MIT
#pragma once
// What the Unicode tests share: readable code points, a scan of the whole code space, and the
// reference data (unicode_reference.hpp) expanded to one entry per code point.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "unicode_reference.hpp"

namespace unicode_test {

inline constexpr char32_t max_code_point = 0x10FFFF;

inline std::string hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

// Scans every code point and returns the first one where `ok` fails, so a bad table yields one
// readable failure instead of a million.
template <typename Predicate> std::optional<char32_t> first_failure(Predicate ok) {
    for (char32_t cp = 0; cp <= max_code_point; ++cp) {
        if (!ok(cp)) return cp;
    }
    return std::nullopt;
}

// The rule the rendering follows, applied here to the reference's categories rather than read
// from a table: everything but Cc, Cf, Cs, Co, Cn, Zl, Zp and Zs is printable, and so is U+0020.
inline bool printable_category(std::string_view category, char32_t cp) {
    constexpr std::string_view hidden[] = {"Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp", "Zs"};
    return cp == 0x20 || std::find(std::begin(hidden), std::end(hidden), category) == std::end(hidden);
}

// The reference data with one entry per code point, filled range by range (no search), so that
// it shares no lookup code with the tables it checks.
class Reference {
public:
    Reference() : category_(max_code_point + 1), extend_(max_code_point + 1) {
        for (const auto& range : unicode_reference::general_category) {
            for (char32_t cp = range.first; cp <= range.last && cp <= max_code_point; ++cp)
                category_[cp] = range.category;
        }
        for (const auto& range : unicode_reference::grapheme_extend) {
            for (char32_t cp = range.first; cp <= range.last && cp <= max_code_point; ++cp) extend_[cp] = true;
        }
    }

    // Empty where the reference has no category (a gap, which the reference test rules out).
    std::string_view category(char32_t cp) const { return category_[cp]; }
    bool assigned(char32_t cp) const { return category(cp) != "Cn"; }
    bool printable(char32_t cp) const { return printable_category(category(cp), cp); }
    bool grapheme_extend(char32_t cp) const { return extend_[cp]; }

private:
    std::vector<std::string_view> category_;
    std::vector<bool> extend_;
};

}  // namespace unicode_test
