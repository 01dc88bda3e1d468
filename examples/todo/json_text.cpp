// SPDX-License-Identifier: MIT
#include "json_text.hpp"

#include <charconv>
#include <cstdio>

namespace todo {

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`; 0 when it is not one.
std::size_t utf8_length(std::string_view bytes) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The view must not be empty; the loop in json_string sees to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code_point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // The mask drops the length marker and keeps the lead byte's payload: five bits here, four
        // and three in the longer forms.
        code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07;
    } else {
        return 0;
    }
    // Keeps the loop from reading past a sequence that is cut short.
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code_point = (code_point << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length. E0 80 80 decodes to 0, below the 0x800 that three bytes
    // require, and F4 90 80 80 decodes to 0x110000, past the last code point.
    if (code_point < smallest[length] || (code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

std::string json_string(std::string_view bytes) {
    std::string out = "\"";
    while (!bytes.empty()) {
        const std::size_t length = utf8_length(bytes);
        const char c = bytes.front();
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            // Dropping a single byte lets a valid character right after a broken one survive.
            bytes.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return out + "\"";
}

void JsonObject::key(std::string_view name) {
    // More than one character in out_ is taken to mean that a key came before, so every method
    // that adds a value must start by calling key.
    if (out_.size() > 1) out_ += ',';
    out_ += json_string(name);
    out_ += ':';
}

void JsonObject::text(std::string_view key_name, std::string_view value) {
    key(key_name);
    out_ += json_string(value);
}

void JsonObject::boolean(std::string_view key_name, bool value) {
    key(key_name);
    out_ += value ? "true" : "false";
}

void JsonObject::number(std::string_view key_name, std::uint64_t value) {
    key(key_name);
    out_ += std::to_string(value);
}

void JsonObject::number(std::string_view key_name, std::optional<std::int64_t> value) {
    key(key_name);
    out_ += value ? std::to_string(*value) : "null";
}

void JsonObject::number(std::string_view key_name, std::optional<double> value) {
    key(key_name);
    // An absent value still gets its key, with null after it.
    if (!value) {
        out_ += "null";
        return;
    }
    char buffer[32];  // the shortest form that reads back as the same double
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    // to_chars writes no terminator, so its end pointer sets how much is appended.
    out_.append(buffer, result.ptr);
}

void JsonObject::texts(std::string_view key_name, std::span<const std::string> values) {
    key(key_name);
    out_ += '[';
    // Each string is escaped separately, and the comma goes before all but the first; an empty
    // span gives [].
    for (std::size_t i = 0; i < values.size(); ++i) out_ += (i == 0 ? "" : ",") + json_string(values[i]);
    out_ += ']';
}

void JsonObject::numbers(std::string_view key_name, std::span<const std::uint64_t> values) {
    key(key_name);
    out_ += '[';
    // Ids are written as whole decimal integers, never by way of a double, so large ones keep
    // every digit.
    for (std::size_t i = 0; i < values.size(); ++i) out_ += (i == 0 ? "" : ",") + std::to_string(values[i]);
    out_ += ']';
}

}  // namespace todo
