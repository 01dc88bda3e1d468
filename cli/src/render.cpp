// SPDX-License-Identifier: MIT
#include <kiv/render.hpp>

#include <cmdline/unicode/properties.hpp>
#include <cmdline/unicode/utf16.hpp>
#include <cmdline/unicode/utf8.hpp>

#include <charconv>

namespace kiv {

namespace unicode = cmdline::unicode;

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void append_code_point_escape(std::string& out, char32_t code_point) {
    char digits[8];
    int count = 0;
    do {
        digits[count++] = hex_digits[code_point & 0xF];
        code_point >>= 4;
    } while (code_point != 0);
    out += "\\u{";
    while (count > 0) out += digits[--count];
    out += '}';
}

void append_byte_escape(std::string& out, unsigned char byte) {
    constexpr char upper[] = "0123456789ABCDEF";
    out += "\\x";
    out += upper[byte >> 4];
    out += upper[byte & 0xF];
}

// One character of a text or path, escaped where it is not shown as itself.
void append_char(std::string& out, char32_t c, std::string_view encoded) {
    switch (c) {
        case U'"': out += "\\\""; return;
        case U'\\': out += "\\\\"; return;
        case U'\t': out += "\\t"; return;
        case U'\n': out += "\\n"; return;
        case U'\r': out += "\\r"; return;
        case U'\0': out += "\\0"; return;
        default: break;
    }
    if (!unicode::is_printable(c) || unicode::is_grapheme_extend(c))
        append_code_point_escape(out, c);
    else
        out += encoded;
}

// UTF-8 bytes; a byte that starts no valid sequence is written \xHH.
void append_quoted_bytes(std::string& out, std::string_view bytes) {
    out += '"';
    for (std::size_t i = 0; i < bytes.size();) {
        const unicode::Decoded d = unicode::decode_utf8(bytes, i);
        if (d.valid)
            append_char(out, d.code_point, bytes.substr(i, d.length));
        else
            append_byte_escape(out, static_cast<unsigned char>(bytes[i]));
        i += d.length;
    }
    out += '"';
}

void append_number(std::string& out, std::uint64_t number) {
    char digits[20];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

}  // namespace

void render_into(std::string& out, std::string_view text) { append_quoted_bytes(out, text); }

void render_into(std::string& out, const std::string& text) { append_quoted_bytes(out, text); }

void render_into(std::string& out, const char* text) { append_quoted_bytes(out, text); }

void render_into(std::string& out, bool flag) { out += flag ? "true" : "false"; }

void render_into(std::string& out, std::uint64_t number) { append_number(out, number); }

void render_into(std::string& out, std::uint32_t number) { append_number(out, number); }

void render_into(std::string& out, const std::filesystem::path& path) {
#ifdef _WIN32
    // UTF-16 units: pairs become one character, a lone surrogate is written as its value.
    const std::wstring_view units = path.native();
    out += '"';
    for (std::size_t i = 0; i < units.size();) {
        const unicode::DecodedUnit decoded = unicode::decode_utf16(units, i);
        const char32_t c = decoded.code_point;
        i += decoded.length;
        if (c >= 0xD800 && c < 0xE000) {
            append_code_point_escape(out, c);
            continue;
        }
        std::string encoded;
        unicode::append_utf8(encoded, c);
        append_char(out, c, encoded);
    }
    out += '"';
#else
    append_quoted_bytes(out, path.native());
#endif
}

void render_into(std::string& out, const std::vector<std::string>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        append_quoted_bytes(out, list[i]);
    }
    out += ']';
}

}  // namespace kiv
