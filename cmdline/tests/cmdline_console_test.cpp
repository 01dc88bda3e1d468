// SPDX-License-Identifier: MIT
// Text for a console: the UTF-16 a Windows console is given, on every platform, and the
// choice between a console and a pipe or a file.

#include "platform/console_text.hpp"

#include <cmdline/console.hpp>
#include <cmdline/unicode/utf16.hpp>
#include <cmdline/unicode/utf8.hpp>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#ifdef __linux__
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace console_test {
namespace {

namespace unicode = cmdline::unicode;

using namespace std::string_view_literals;

std::string hex_units(std::u16string_view units) {
    std::string out;
    char buffer[8];
    for (const char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%04x ", static_cast<unsigned>(unit));
        out += buffer;
    }
    return out;
}

TEST(ConsoleText, Units) {
    const struct {
        std::string_view text;
        std::u16string_view units;
    } rows[] = {
        {"", u""},
        {"Usage: app [COMMAND]", u"Usage: app [COMMAND]"},
        {"a\0b"sv, u"a\0b"sv},
        // Line ends as a text-mode stream writes them to a file.
        {"a\nb\n\n", u"a\r\nb\r\n\r\n"},
        {"a\r\nb", u"a\r\r\nb"},
        // Characters of the Basic Multilingual Plane in one unit each, the others in a pair.
        {"\xc3\xa9\xe2\x82\xac\xe4\xb8\xad", u"\x00e9\x20ac\x4e2d"},
        {"\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf", u"\x0080\x07ff\x0800\xffff"},
        {"<\xf0\x9f\x98\x80>", u"<\xd83d\xde00>"},
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", u"\xd800\xdc00\xdbff\xdfff"},
        // A byte that is not valid UTF-8 is U+FFFD, one for each such byte, as the engine's
        // messages show it: a surrogate kept in UTF-8's form never reaches the console unpaired.
        {"a\xed\xa0\x80z", u"a\xfffd\xfffd\xfffdz"},
        {"\xed\xa0\xbd\xed\xb8\x80", u"\xfffd\xfffd\xfffd\xfffd\xfffd\xfffd"},
        {"p\xffll", u"p\xfffdll"},
        {"\xc0\xaf", u"\xfffd\xfffd"},
        {"\xf4\x90\x80\x80", u"\xfffd\xfffd\xfffd\xfffd"},
        {"end \xe2\x82", u"end \xfffd\xfffd"},
        {"\xe2\x82\n", u"\xfffd\xfffd\r\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(hex_units(cmdline::console_units(row.text)), hex_units(row.units))
            << testing::PrintToString(std::string(row.text));
    }
}

TEST(ConsoleText, EveryCharacterComesBackFromItsUnits) {
    const auto is_skipped = [](char32_t c) { return c == U'\n' || (c >= 0xD800 && c < 0xE000); };
    std::string text;
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if (!is_skipped(c)) unicode::append_utf8(text, c);
    const std::u16string units = cmdline::console_units(text);
    std::size_t pos = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (is_skipped(c)) continue;
        const unicode::DecodedUnit decoded = pos < units.size()
                                                 ? unicode::decode_utf16(std::u16string_view(units), pos)
                                                 : unicode::DecodedUnit{0, 0};
        if (decoded.code_point != c || decoded.length != (c < 0x10000 ? 1u : 2u))
            FAIL() << "U+" << std::hex << static_cast<unsigned>(c) << " comes back as U+"
                   << static_cast<unsigned>(decoded.code_point) << " in " << std::dec << decoded.length
                   << " units";
        pos += decoded.length;
    }
    EXPECT_EQ(pos, units.size());
}

// Whatever the bytes, every surrogate written pairs: three bytes of any value between text
// that is valid.
TEST(ConsoleText, NoUnpairedSurrogateFromAnyBytes) {
    for (unsigned lead : {0xedu, 0xf0u, 0xf4u, 0xc2u, 0x80u})
        for (unsigned second = 0; second < 0x100; ++second)
            for (unsigned third = 0x70; third < 0xc8; ++third) {
                const std::string text = {'x',
                                          static_cast<char>(lead),
                                          static_cast<char>(second),
                                          static_cast<char>(third),
                                          '\xf0',
                                          '\x9f',
                                          '\x98',
                                          '\x80'};
                const std::u16string units = cmdline::console_units(text);
                for (std::size_t i = 0; i < units.size();) {
                    const unicode::DecodedUnit decoded = unicode::decode_utf16(std::u16string_view(units), i);
                    ASSERT_FALSE(decoded.code_point >= 0xD800 && decoded.code_point < 0xE000)
                        << hex_units(units) << "from " << testing::PrintToString(text);
                    i += decoded.length;
                }
            }
}

// Long text goes to the console in parts; a pair stays whole.
TEST(ConsoleText, PartSize) {
    const struct {
        std::u16string_view units;
        std::size_t most;
        std::size_t part;
    } rows[] = {
        {u"", 4, 0},
        {u"abc", 4, 3},
        {u"abcd", 4, 4},
        {u"abcde", 4, 4},
        {u"abc\xd83d\xde00", 4, 3},
        {u"ab\xd83d\xde00x", 4, 4},
        {u"abc\xd83d\xde00", 5, 5},
        {u"\xd83d\xde00\xd83d\xde00", 3, 2},
        {u"\xd83d\xde00", 1, 1},  // no smaller part is possible
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cmdline::console_part_size(row.units, row.most), row.part) << hex_units(row.units) << row.most;
    }
}

TEST(ConsoleText, AppendUtf16) {
    const struct {
        char32_t code_point;
        std::u16string_view units;
    } rows[] = {
        {0, u"\0"sv},          {0xD7FF, u"\xd7ff"},        {0xE000, u"\xe000"},
        {0xFFFF, u"\xffff"},   {0x10000, u"\xd800\xdc00"}, {0x10FFFF, u"\xdbff\xdfff"},
        {0xD800, u"\xfffd"},   {0xDFFF, u"\xfffd"},  // a surrogate on its own would not pair
        {0x110000, u"\xfffd"},
    };
    for (const auto& row : rows) {
        std::u16string out = u"x";
        unicode::append_utf16(out, row.code_point);
        EXPECT_EQ(hex_units(out), hex_units(u"x" + std::u16string(row.units)));
    }
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A file is no console, and takes the UTF-8 bytes as they are.
TEST(Console, FileTakesTheBytes) {
    const File file(std::tmpfile());
    ASSERT_TRUE(file);
    EXPECT_FALSE(cmdline::is_console(file.get()));
    const std::string_view text = "Setup { id: \"\xc3\xa9\xe2\x82\xac\xe4\xb8\xad\" }\n\xff";
    std::fputs("before ", file.get());
    EXPECT_FALSE(cmdline::write_text(file.get(), text));
    EXPECT_FALSE(cmdline::write_text(file.get(), ""));
    std::rewind(file.get());
    std::string back(64, '\0');
    back.resize(std::fread(back.data(), 1, back.size(), file.get()));
    EXPECT_EQ(back, "before " + std::string(text));
}

#ifdef __linux__
TEST(Console, TerminalIsAConsole) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const File other_end(std::fopen(ptsname(terminal), "w"));
    ASSERT_TRUE(other_end);
    EXPECT_TRUE(cmdline::is_console(other_end.get()));
    close(terminal);
}

TEST(Console, FailedWriteGivesItsCause) {
    const File full(std::fopen("/dev/full", "w"));
    ASSERT_TRUE(full);
    const std::error_code cause = cmdline::write_text(full.get(), "text\n");
    EXPECT_EQ(cause, std::errc::no_space_on_device) << cause.message();
}
#endif

}  // namespace
}  // namespace console_test
