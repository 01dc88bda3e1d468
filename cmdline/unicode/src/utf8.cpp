// SPDX-License-Identifier: MIT
#include <cmdline/unicode/utf8.hpp>

#include <cstdint>

namespace cmdline::unicode {
namespace {

constexpr char32_t replacement_character = 0xFFFD;
// A length of 1 lets a caller that carries on after an error resume at the very next byte.
constexpr Decoded invalid{replacement_character, 1, false};

constexpr bool is_continuation(std::uint8_t byte) noexcept { return (byte & 0xC0) == 0x80; }

}  // namespace

Decoded decode_utf8(std::string_view text, std::size_t pos) noexcept {
    // Where char is signed, a byte such as 0xE2 would be negative and pass the ASCII test below;
    // the cast prevents that.
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) return {lead, 1, true};

    // The lead byte fixes the length and the minimum code point; the bounds on the second byte
    // (well-formed sequences, Unicode 3.9) rule out overlongs, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t code_point = 0;
    std::uint8_t second_min = 0x80;
    std::uint8_t second_max = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0Fu;
        if (lead == 0xE0) second_min = 0xA0;  // overlong below U+0800
        if (lead == 0xED) second_max = 0x9F;  // surrogates D800..DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07u;
        if (lead == 0xF0) second_min = 0x90;  // overlong below U+10000
        if (lead == 0xF4) second_max = 0x8F;  // above U+10FFFF
    } else {
        return invalid;  // continuation byte, C0/C1 (always overlong) or F5..FF
    }

    // Rejects a sequence cut off by the end of the text and keeps the reads below in bounds. The
    // subtraction cannot wrap, because pos < text.size().
    if (text.size() - pos < length) return invalid;
    const auto second = static_cast<std::uint8_t>(text[pos + 1]);
    // These bounds lie within 0x80 to 0xBF, so this also serves as the continuation check for the
    // second byte.
    if (second < second_min || second > second_max) return invalid;
    code_point = (code_point << 6) | (second & 0x3Fu);
    // Each further byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    for (std::size_t i = 2; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[pos + i]);
        if (!is_continuation(byte)) return invalid;
        code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    return {code_point, length, true};
}

bool is_valid_utf8(std::string_view text) noexcept {
    // A valid length never exceeds the bytes left, so pos ends exactly at text.size(). Empty text
    // is valid.
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decode_utf8(text, pos);
        if (!d.valid) return false;
        pos += d.length;
    }
    return true;
}

void append_utf8(std::string& out, char32_t code_point) {
    // Without this substitution the branches below would write bytes that decode_utf8 rejects.
    if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) {
        code_point = replacement_character;
    }
    const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (code_point < 0x80) {
        byte(code_point);
    } else if (code_point < 0x800) {
        byte(0xC0 | (code_point >> 6));
        byte(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        // U+20AC gives E2 82 AC: the top four bits, then two groups of six.
        byte(0xE0 | (code_point >> 12));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    } else {
        // With code points capped at 0x10FFFF, the shift yields at most 4, so the lead never
        // passes 0xF4.
        byte(0xF0 | (code_point >> 18));
        byte(0x80 | ((code_point >> 12) & 0x3F));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    }
}

}  // namespace cmdline::unicode
