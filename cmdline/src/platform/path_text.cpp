// SPDX-License-Identifier: MIT
#include "platform/path_text.hpp"

#include <string>

namespace cmdline {

#ifdef _WIN32

std::filesystem::path path_from_bytes(std::string_view bytes) {
    std::wstring units;
    units.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        // The bounds test comes first, so a sequence cut off by the end of the word fails here and
        // `at` is only used on bytes that exist.
        auto cont = [&](std::size_t k) {
            return i + k < bytes.size() && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        };
        auto at = [&](std::size_t k) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        };
        // These defaults stand when no branch matches: one byte is consumed as U+FFFD and reading
        // resumes at the very next byte.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
            cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | at(1);
            len = 2;
        } else if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
            cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (at(1) << 6) | at(2);
            // Below 0x800 the form is overlong and only its first byte is consumed. Surrogates are
            // let through on purpose: ED A0 80 gives 0xD000 | 0x800 = 0xD800.
            len = cp >= 0x800 ? 3 : 1;
            if (len == 1) cp = 0xFFFD;
        } else if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
            cp = (static_cast<char32_t>(b0 & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
            // F4 90 80 80 passes the lead byte test but gives 0x110000, past the last code point,
            // so it is rejected here.
            len = (cp >= 0x10000 && cp <= 0x10FFFF) ? 4 : 1;
            if (len == 1) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits give 0xD83D, the lower ten 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<wchar_t>(cp));
        }
        i += len;
    }
    return std::filesystem::path(std::move(units));
}

#else

std::filesystem::path path_from_bytes(std::string_view bytes) { return std::filesystem::path(std::string(bytes)); }

#endif

}  // namespace cmdline
