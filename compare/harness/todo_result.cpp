// SPDX-License-Identifier: MIT
// The JSON object of a TodoResult: keys in the contract's order, strings escaped as JSON
// requires, bytes that are not UTF-8 written as U+FFFD, numbers exact. It is gathered in a
// buffer and written in one piece, so that the comparison times the parsers rather than a
// stream's bookkeeping for each piece of the object.

#include "todo_result.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string_view>

namespace {

// Text gathered for a sink, handed on when the buffer is full and at the end.
class Buffered {
public:
    Buffered(TextSink sink, void* to) : sink_(sink), to_(to) {}
    // A copy would hold the same pending bytes, and both destructors would hand them to the sink.
    Buffered(const Buffered&) = delete;
    Buffered& operator=(const Buffered&) = delete;
    ~Buffered() { flush(); }

    void write(const char* text, std::size_t size) {
        // Pending text goes out first, so the order is kept: with 500 bytes held and 20 arriving,
        // 520 exceeds 512, the 500 are handed on and the 20 start the empty buffer.
        if (used_ + size > buffer_.size()) flush();
        // Text longer than the whole buffer skips it. The test above has then flushed as well, so
        // nothing written earlier can come out after it.
        if (size > buffer_.size()) {
            sink_(to_, std::string_view(text, size));
            return;
        }
        std::memcpy(buffer_.data() + used_, text, size);
        used_ += size;
    }
    Buffered& operator<<(std::string_view text) {
        write(text.data(), text.size());
        return *this;
    }
    Buffered& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // Out of line, every number through it: the writer stays small in every program.
    [[gnu::noinline]] Buffered& operator<<(std::uint64_t value) {
        // The largest 64-bit value has 20 digits, so 24 characters suffice and the error code of
        // to_chars needs no check.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        write(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return *this;
    }

private:
    void flush() {
        // With nothing pending the sink is not called, so it never receives an empty piece from
        // here.
        if (used_ > 0) sink_(to_, std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

    TextSink sink_;
    void* to_;
    // Left uninitialised on purpose of use: only the first used_ bytes are ever read.
    std::array<char, 512> buffer_;
    std::size_t used_ = 0;
};

// The length of the valid UTF-8 sequence at text[at], or 0 when none starts there.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    // Where char is signed, a byte such as 0xC3 would be negative and fail the range tests below,
    // hence the cast.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to the final
    // return of 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead == 0xE0)
        length = 3, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC)
        length = 3;
    else if (lead == 0xED)
        length = 3, high = 0x9F;  // no surrogates
    else if (lead >= 0xEE && lead <= 0xEF)
        length = 3;
    else if (lead == 0xF0)
        length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3)
        length = 4;
    else if (lead == 0xF4)
        length = 4, high = 0x8F;
    else
        return 0;
    // Must come before the reads below, which would otherwise run past the end when a sequence is
    // cut short.
    if (at + length > text.size()) return 0;
    // The narrowed ranges do their work here: E0 80 is overlong (80 is below A0), ED A0 would be a
    // surrogate (A0 is above 9F), and F4 90 would pass U+10FFFF (90 is above 8F).
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

void write_string(Buffered& out, std::string_view text) {
    out << '"';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence(text, at);
        // Only one byte is skipped, so the bytes after it are tried again as possible starts: E2
        // 82 followed by the letter A gives two replacement characters and then A.
        if (length == 0) {
            out << "\xEF\xBF\xBD";  // U+FFFD for each byte that starts no valid sequence
            ++at;
            continue;
        }
        const char c = text[at];
        // The first byte of a longer sequence is 0x80 or above, so it matches no case, is not
        // below 0x20 once unsigned, and the whole sequence is copied unchanged in the default
        // branch.
        switch (c) {
            case '"': out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            case '\b': out << "\\b"; break;
            case '\f': out << "\\f"; break;
            case '\n': out << "\\n"; break;
            case '\r': out << "\\r"; break;
            case '\t': out << "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out << "\\u00" << hex[(c >> 4) & 0xF] << hex[c & 0xF];
                } else {
                    out.write(text.data() + at, length);
                }
        }
        at += length;
    }
    out << '"';
}

// Serves both the signed integer and the double. For a double, to_chars picks the shortest text
// that reads back as the same value, at most 24 characters, so the buffer is large enough.
template <class Number> void write_number(Buffered& out, Number value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.write(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void write_strings(Buffered& out, const std::vector<std::string>& texts) {
    out << '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out << ',';
        write_string(out, texts[i]);
    }
    out << ']';
}

std::string_view boolean(bool value) { return value ? "true" : "false"; }

}  // namespace

// Shares utf8_sequence with write_string, so a text accepted here is later written without any
// replacement character. An empty text is valid.
bool is_valid_utf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

void write_json(std::ostream& out, const TodoResult& result) {
    // The lambda captures nothing, which is what lets it convert to a plain function pointer; the
    // stream travels through the void pointer and is cast back to the type it had.
    write_json(
        [](void* to, std::string_view text) {
            static_cast<std::ostream*>(to)->write(text.data(), static_cast<std::streamsize>(text.size()));
        },
        &out, result);
}

void write_json(TextSink sink, void* to, const TodoResult& result) {
    // The destructor hands on whatever is still buffered, so the end of the object reaches the
    // sink only when this function returns.
    Buffered out(sink, to);
    out << "{\"command\":";
    write_string(out, result.command);
    // Widening picks the 64-bit overload; a plain unsigned would convert equally well to char and
    // make the call ambiguous.
    out << ",\"verbose\":" << std::uint64_t{result.verbose} << ",\"quiet\":" << boolean(result.quiet)
        << ",\"color\":";
    write_string(out, result.color);
    out << ",\"cache\":" << boolean(result.cache) << ",\"db\":";
    write_string(out, result.db);
    // A command that matches none of the four branches still gets a complete object, holding the
    // root's keys alone.
    if (result.command == "add") {
        out << ",\"title\":";
        write_strings(out, result.title);
        out << ",\"tags\":";
        write_strings(out, result.tags);
        out << ",\"priority\":";
        write_string(out, result.priority);
        out << ",\"due_in\":";
        // An unset option keeps its key and shows null, so the set of keys depends on the command
        // alone.
        if (result.due_in)
            write_number(out, *result.due_in);
        else
            out << "null";
        out << ",\"estimate\":";
        if (result.estimate)
            write_number(out, *result.estimate);
        else
            out << "null";
    } else if (result.command == "list") {
        out << ",\"limit\":" << std::uint64_t{result.limit} << ",\"sort\":";
        write_string(out, result.sort);
        out << ",\"all\":" << boolean(result.all) << ",\"done\":" << boolean(result.done) << ",\"tags\":";
        write_strings(out, result.tags);
    } else if (result.command == "done") {
        out << ",\"ids\":[";
        for (std::size_t i = 0; i < result.ids.size(); ++i) {
            // The comma precedes each id but the first: 3 and 7 give [3,7], and no ids give [].
            if (i > 0) out << ',';
            out << result.ids[i];
        }
        out << ']';
    } else if (result.command == "remove") {
        out << ",\"id\":";
        out << result.id;
        out << ",\"force\":" << boolean(result.force) << ",\"purge\":" << boolean(result.purge);
    }
    out << "}\n";
}
