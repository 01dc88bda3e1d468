// SPDX-License-Identifier: MIT
// Words from a UTF-16 command line or environment, as Windows gives them, in the UTF-8 the
// engine takes: the conversion on every platform, and on Windows the way back into a path,
// unit for unit.

#include "platform/path_text.hpp"
#include "platform/utf16_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace utf16_words_test {
namespace {

using cmdline::utf8_from_utf16;

#ifdef _WIN32
std::wstring wide(std::u16string_view units) { return std::wstring(units.begin(), units.end()); }
#endif

TEST(Utf16Words, Utf8FromUtf16) {
    const struct {
        std::u16string_view units;
        std::string_view bytes;
    } rows[] = {
        {u"", ""},
        {u"app --x=1", "app --x=1"},
        {u"\x7f\x80", "\x7f\xc2\x80"},
        {u"\x7ff\x800", "\xdf\xbf\xe0\xa0\x80"},
        {u"\xfffd\xffff", "\xef\xbf\xbd\xef\xbf\xbf"},
        // Pairs are one character of four bytes.
        {u"\xd83d\xde00", "\xf0\x9f\x98\x80"},
        {u"\xd800\xdc00", "\xf0\x90\x80\x80"},
        {u"\xdbff\xdfff", "\xf4\x8f\xbf\xbf"},
        // A unit that pairs with nothing keeps its value, in three bytes.
        {u"\xd800", "\xed\xa0\x80"},
        {u"a\xdbff"
         u"b",
         "a\xed\xaf\xbf"
         "b"},
        {u"\xdc00", "\xed\xb0\x80"},
        {u"\xdfff\xd800", "\xed\xbf\xbf\xed\xa0\x80"},
        {u"\xd800\xd83d\xde00", "\xed\xa0\x80\xf0\x9f\x98\x80"},
        {u"\xd83d\xde00\xde00", "\xf0\x9f\x98\x80\xed\xb8\x80"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(utf8_from_utf16(row.units), row.bytes) << testing::PrintToString(std::u16string(row.units));
#ifdef _WIN32
        EXPECT_EQ(utf8_from_utf16(std::wstring_view(wide(row.units))), row.bytes);  // as Windows gives them
#endif
    }
}

#ifdef _WIN32
// What the conversion writes, a path argument reads back into the same units.
TEST(Utf16Words, EveryUnitComesBackInAPath) {
    for (char32_t unit = 1; unit <= 0xFFFF; ++unit) {
        const std::wstring units = {L'<', static_cast<wchar_t>(unit), L'>'};
        ASSERT_EQ(cmdline::path_from_bytes(utf8_from_utf16(std::wstring_view(units))).native(), units)
            << "U+" << std::hex << static_cast<unsigned>(unit);
    }
    for (const std::u16string_view units :
         {u"\xd800\xdc00", u"\xdbff\xdfff", u"\xd83d\xde00\xd83d", u"\xdc00\xd800\xdc00"}) {
        EXPECT_EQ(cmdline::path_from_bytes(utf8_from_utf16(units)).native(), wide(units));
    }
}
#endif

}  // namespace
}  // namespace utf16_words_test
