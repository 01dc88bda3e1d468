// SPDX-License-Identifier: MIT
// The engine's Unicode tables against ICU, where ICU's edition agrees, and UTF-8.
#include <cmdline/unicode/properties.hpp>
#include <cmdline/unicode/utf16.hpp>
#include <cmdline/unicode/utf8.hpp>

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "unicode_test_support.hpp"

namespace {

namespace unicode = cmdline::unicode;

using namespace std::literals;
using unicode_test::first_failure;
using unicode_test::hex;

// Writes two hex digits and a space for each byte, so "\xC3\xA9" becomes "C3 A9 ". Failure
// messages stay readable even when the bytes are no valid text.
std::string hex_bytes(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        // Room for two digits, the space and the terminating NUL.
        char buf[4];
        // The step through unsigned char stops sign extension: where char is signed, byte C3 would
        // otherwise become FFFFFFC3 and be cut to "FFF" by the buffer.
        std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += buf;
    }
    return out;
}

// Applies the rendering's rule to ICU's general category, so that the expected answer owes nothing
// to the tables under test.
bool icu_printable(char32_t cp) {
    switch (u_charType(static_cast<UChar32>(cp))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        // The eight categories above all end here, and U+0020 is the one code point among them
        // that passes: U+00A0, also a space separator, gives false.
        case U_SPACE_SEPARATOR: return cp == 0x20;
        default: return true;
    }
}

bool icu_grapheme_extend(char32_t cp) {
    return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_GRAPHEME_EXTEND);
}

// Noncharacters such as U+FFFF have category Cn as well, so they count as unassigned here, as they
// do in the reference.
bool icu_assigned(char32_t cp) { return u_charType(static_cast<UChar32>(cp)) != U_UNASSIGNED; }

// What the rendering shows as itself rather than as an escape.
bool shown_raw(bool printable, bool grapheme_extend) { return printable && !grapheme_extend; }

// ICU 72 carries Unicode 15.0; the tables carry 17.0. In between, 15.1, 16.0 and 17.0 assigned
// 627 + 5,185 + 4,803 code points, and 16.0 changed Grapheme_Extend for the code points below,
// which 15.0 already had: 26 spacing marks, most of them viramas, joined the grapheme cluster of
// the letter before them, and U+1171E, which became a spacing mark, left it. No code point that
// 15.0 had assigned moved between printable and not (the two general category changes, U+0295
// Ll to Lo and U+1171E Mn to Mc, both stay printable).
constexpr std::size_t assigned_since_icu = 627 + 5'185 + 4'803;

// `now` is the value in the tables' edition, and ICU's value is expected to be its opposite.
// `name` serves the failure trace.
struct ExtendChange {
    char32_t cp;
    bool now;
    const char* name;
};
// The list is used twice: the comparison with ICU skips these code points, and the test of the
// published changes then checks each entry by itself. An entry that is no real change therefore
// fails there instead of quietly hiding a difference.
constexpr ExtendChange extend_changes_since_icu[] = {
    {0x0CC0, true, "KANNADA VOWEL SIGN II"},
    {0x0CC7, true, "KANNADA VOWEL SIGN EE"},
    {0x0CC8, true, "KANNADA VOWEL SIGN AI"},
    {0x0CCA, true, "KANNADA VOWEL SIGN O"},
    {0x0CCB, true, "KANNADA VOWEL SIGN OO"},
    {0x1715, true, "TAGALOG SIGN PAMUDPOD"},
    {0x1734, true, "HANUNOO SIGN PAMUDPOD"},
    {0x1B3B, true, "BALINESE VOWEL SIGN RA REPA TEDUNG"},
    {0x1B3D, true, "BALINESE VOWEL SIGN LA LENGA TEDUNG"},
    {0x1B43, true, "BALINESE VOWEL SIGN PEPET TEDUNG"},
    {0x1B44, true, "BALINESE ADEG ADEG"},
    {0x1BAA, true, "SUNDANESE SIGN PAMAAEH"},
    {0x1BF2, true, "BATAK PANGOLAT"},
    {0x1BF3, true, "BATAK PANONGONAN"},
    {0xA953, true, "REJANG VIRAMA"},
    {0xA9C0, true, "JAVANESE PANGKON"},
    {0x111C0, true, "SHARADA SIGN VIRAMA"},
    {0x11235, true, "KHOJKI SIGN VIRAMA"},
    {0x1134D, true, "GRANTHA SIGN VIRAMA"},
    {0x116B6, true, "TAKRI SIGN VIRAMA"},
    {0x1171E, false, "AHOM CONSONANT SIGN MEDIAL RA"},
    {0x1193D, true, "DIVES AKURU SIGN HALANTA"},
    {0x11F41, true, "KAWI SIGN KILLER"},
    {0x16FF0, true, "VIETNAMESE ALTERNATE READING MARK CA"},
    {0x16FF1, true, "VIETNAMESE ALTERNATE READING MARK NHAY"},
    {0x1D166, true, "MUSICAL SYMBOL COMBINING SPRECHGESANG STEM"},
    {0x1D16D, true, "MUSICAL SYMBOL COMBINING AUGMENTATION DOT"},
};

// Where the two editions may differ, decided from ICU, the reference and the list above, never
// from the tables under test.
bool assigned_since_icu_edition(char32_t cp, const unicode_test::Reference& reference) {
    // U+20C1 is unassigned in ICU and assigned in the reference, so it gives true. U+20C2 is
    // unassigned in both, so it gives false and is still compared.
    return !icu_assigned(cp) && reference.assigned(cp);
}

// Covers changes to Grapheme_Extend alone. It is kept out of the printable comparison, where a
// difference at one of these code points has to be reported.
bool extend_changed_since_icu_edition(char32_t cp) {
    return std::any_of(std::begin(extend_changes_since_icu), std::end(extend_changes_since_icu),
                       [cp](const ExtendChange& change) { return change.cp == cp; });
}

// The counts and the list above hold for one pair of editions, so another ICU needs new ones.
// ASSERT_TRUE requires a function returning void and on failure leaves just this function; the
// calling test carries on and may report further mismatches.
void expect_icu_carries_unicode_15() {
    UVersionInfo version;
    u_getUnicodeVersion(version);
    ASSERT_TRUE(version[0] == 15 && version[1] == 0)
        << "the changes listed here are those since Unicode 15.0, but ICU carries " << int{version[0]} << "."
        << int{version[1]};
}

// The second oracle, Debian's ICU 72, on every code point whose properties its edition shares
// with the tables'.
TEST(UnicodeProperties, MatchIcuWhereItsEditionAgrees) {
    // Called first so that, under another ICU edition, the reason is printed ahead of the
    // mismatches it causes.
    expect_icu_carries_unicode_15();
    const unicode_test::Reference reference;

    // The predicate returns true for a code point to be skipped, since `first_failure` stops at
    // the first false. Newly assigned code points are the one exemption, because no older one
    // moved between printable and not.
    const auto printable = first_failure([&](char32_t cp) {
        return assigned_since_icu_edition(cp, reference) || unicode::is_printable(cp) == icu_printable(cp);
    });
    // An empty optional means that no code point failed. The message dereferences it, which works
    // because the streamed operands are evaluated only when the expectation fails.
    EXPECT_FALSE(printable) << "is_printable differs from ICU at " << hex(*printable) << ": ours says "
                            << unicode::is_printable(*printable);

    // Two exemptions here: code points new since ICU's edition, and the listed older ones whose
    // property changed. Everything else, surrogates and private use included, must agree.
    const auto extend = first_failure([&](char32_t cp) {
        return assigned_since_icu_edition(cp, reference) || extend_changed_since_icu_edition(cp)
               || unicode::is_grapheme_extend(cp) == icu_grapheme_extend(cp);
    });
    EXPECT_FALSE(extend) << "is_grapheme_extend differs from ICU at " << hex(*extend) << ": ours says "
                         << unicode::is_grapheme_extend(*extend);
}

// What the test above leaves out is no more than the published changes, and the rendering
// follows them: new characters are shown as themselves, the 26 marks are escaped now.
TEST(UnicodeProperties, ChangesSinceIcusEditionAreThePublishedOnes) {
    expect_icu_carries_unicode_15();
    const unicode_test::Reference reference;

    std::size_t gained = 0;
    for (const ExtendChange& change : extend_changes_since_icu) {
        SCOPED_TRACE(hex(change.cp) + " " + change.name);
        // A listed code point must already be assigned in ICU. Otherwise it would belong to the
        // newly assigned ones and need no entry.
        EXPECT_TRUE(icu_assigned(change.cp));
        // ICU has to hold the opposite value, which proves that the entry is needed; the reference
        // and the tables must then both hold the new one.
        EXPECT_EQ(icu_grapheme_extend(change.cp), !change.now);
        EXPECT_EQ(reference.grapheme_extend(change.cp), change.now);
        EXPECT_EQ(unicode::is_grapheme_extend(change.cp), change.now);
        // All the listed code points are spacing marks in the reference, U+1171E included, which
        // had been a nonspacing mark (Mn) before.
        EXPECT_EQ(reference.category(change.cp), "Mc");
        gained += change.now ? 1 : 0;
    }
    // The list has 27 entries; the one with `now` false, U+1171E, is not counted.
    EXPECT_EQ(gained, 26u);

    // The three totals tie the exemptions to published numbers. Without them, a fault in the
    // reference or in ICU's data could widen what the comparison skips without any test noticing.
    std::size_t newly_assigned = 0;
    std::size_t raw_now = 0;
    std::size_t escaped_now = 0;
    for (char32_t cp = 0; cp <= unicode_test::max_code_point; ++cp) {
        // Counted from ICU and the reference alone, so an error in the tables cannot shift this
        // total.
        newly_assigned += assigned_since_icu_edition(cp, reference) ? 1 : 0;
        // `before` comes from ICU and `now` from the tables under test, so the next two counters
        // measure what changes in the rendering between the editions.
        const bool before = shown_raw(icu_printable(cp), icu_grapheme_extend(cp));
        const bool now = shown_raw(unicode::is_printable(cp), unicode::is_grapheme_extend(cp));
        raw_now += !before && now ? 1 : 0;
        escaped_now += before && !now ? 1 : 0;
    }
    // 627 + 5,185 + 4,803 = 10,615, which is also the starting point for the next total: 10,615 -
    // 82 + 1 = 10,534.
    EXPECT_EQ(newly_assigned, assigned_since_icu);
    // The new characters, less the 82 that are Grapheme_Extend, and U+1171E.
    EXPECT_EQ(raw_now, 10'534u);
    // U+1B44, for example, was printable and not Grapheme_Extend, hence shown raw, and is
    // Grapheme_Extend now, hence escaped. The 82 new marks do not count here, as they were
    // unassigned and so not shown raw before.
    EXPECT_EQ(escaped_now, 26u);
}

// Fixed answers that depend on neither ICU nor the reference. The two properties are independent:
// U+0301 has both, U+200C is Grapheme_Extend without being printable. The last two rows lie beyond
// U+10FFFF, where the full scans stop, and require false for both properties.
TEST(UnicodeProperties, KnownCharacters) {
    struct Case {
        char32_t cp;
        bool printable;
        bool grapheme_extend;
        const char* what;
    };
    const Case cases[] = {
        {0x0041, true, false, "LATIN CAPITAL LETTER A"},
        {0x0020, true, false, "SPACE, the one printable Zs"},
        {0x0009, false, false, "TAB (Cc)"},
        {0x007F, false, false, "DELETE (Cc)"},
        {0x007E, true, false, "TILDE, last printable ASCII"},
        {0x00A0, false, false, "NO-BREAK SPACE (Zs)"},
        {0x00AD, false, false, "SOFT HYPHEN (Cf)"},
        {0x200B, false, false, "ZERO WIDTH SPACE (Cf)"},
        {0x200C, false, true, "ZERO WIDTH NON-JOINER (Cf, yet Grapheme_Extend)"},
        {0x2028, false, false, "LINE SEPARATOR (Zl)"},
        {0x2029, false, false, "PARAGRAPH SEPARATOR (Zp)"},
        {0x0301, true, true, "COMBINING ACUTE ACCENT"},
        {0x20C1, true, false, "SAUDI RIYAL SIGN, assigned in 17.0"},
        {0x20C2, false, false, "unassigned, just after it"},
        {0x0897, true, true, "ARABIC PEPET, a mark assigned in 16.0"},
        {0x1B44, true, true, "BALINESE ADEG ADEG, a spacing mark, Grapheme_Extend since 16.0"},
        {0x1171E, true, false, "AHOM CONSONANT SIGN MEDIAL RA, a spacing mark since 16.0"},
        {0x00E9, true, false, "LATIN SMALL LETTER E WITH ACUTE"},
        {0x4E2D, true, false, "CJK ideograph inside a First/Last range"},
        {0xAC00, true, false, "first Hangul syllable, a range start"},
        {0xD7A3, true, false, "last Hangul syllable, a range end"},
        {0x1F600, true, false, "GRINNING FACE"},
        {0xD800, false, false, "surrogate (Cs)"},
        {0xE000, false, false, "private use (Co)"},
        {0x0378, false, false, "unassigned (Cn)"},
        {0xFFFF, false, false, "noncharacter (Cn)"},
        {0x10FFFF, false, false, "last code point, noncharacter"},
        {0x110000, false, false, "beyond the code space"},
        {0xFFFFFFFF, false, false, "largest char32_t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.cp) + " " + c.what);
        EXPECT_EQ(unicode::is_printable(c.cp), c.printable);
        EXPECT_EQ(unicode::is_grapheme_extend(c.cp), c.grapheme_extend);
    }
}

// Pins down what the decoder gives for malformed input: U+FFFD, `valid` false and length 1,
// however many bytes looked right. For E2 82 28 the length is 1, not 2, so a caller advancing by
// `length` looks at every following byte again and cannot skip the 28, which is a character of its
// own.
TEST(Utf8, DecodeTable) {
    struct Case {
        std::string_view text;
        std::size_t pos;
        char32_t cp;
        std::size_t length;
        bool valid;
        const char* what;
    };
    // U+FFFD can also be encoded properly, as EF BF BD, so it is `valid` and not the code point
    // that tells an error from a real replacement character.
    constexpr char32_t bad = 0xFFFD;
    // The valid rows sit on the edges of each encoded length. E2 82 AC gives 0x2000 + 0x80 + 0x2C
    // = 0x20AC. Some literals are split because a hex escape runs on through any hex digits after
    // it and would swallow "abc" or "A". The `sv` suffix on "\0" keeps the NUL, which a conversion
    // from a plain literal would take as the end.
    const Case cases[] = {
        {"\0"sv, 0, 0x0000, 1, true, "NUL"},
        {"A", 0, 0x41, 1, true, "ASCII"},
        {"\x7F", 0, 0x7F, 1, true, "last 1-byte"},
        {"\xC2\x80", 0, 0x80, 2, true, "first 2-byte"},
        {"\xDF\xBF", 0, 0x7FF, 2, true, "last 2-byte"},
        {"\xE0\xA0\x80", 0, 0x800, 3, true, "first 3-byte"},
        {"\xE2\x82\xAC"
         "abc",
         0, 0x20AC, 3, true, "3-byte followed by text"},
        {"ab\xC3\xA9", 2, 0xE9, 2, true, "decoding from the middle"},
        {"\xED\x9F\xBF", 0, 0xD7FF, 3, true, "just below the surrogates"},
        {"\xEE\x80\x80", 0, 0xE000, 3, true, "just above the surrogates"},
        {"\xEF\xBF\xBF", 0, 0xFFFF, 3, true, "last 3-byte"},
        {"\xF0\x90\x80\x80", 0, 0x10000, 4, true, "first 4-byte"},
        {"\xF0\x9F\x98\x80", 0, 0x1F600, 4, true, "emoji"},
        {"\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4, true, "last code point"},

        {"\xC0\x80", 0, bad, 1, false, "overlong NUL"},
        {"\xC1\xBF", 0, bad, 1, false, "overlong 2-byte"},
        {"\xE0\x80\x80", 0, bad, 1, false, "overlong 3-byte"},
        {"\xE0\x9F\xBF", 0, bad, 1, false, "overlong U+07FF"},
        {"\xF0\x8F\xBF\xBF", 0, bad, 1, false, "overlong U+FFFF"},
        {"\xED\xA0\x80", 0, bad, 1, false, "surrogate U+D800"},
        {"\xED\xBF\xBF", 0, bad, 1, false, "surrogate U+DFFF"},
        {"\xF4\x90\x80\x80", 0, bad, 1, false, "U+110000"},
        {"\xF5\x80\x80\x80", 0, bad, 1, false, "lead byte F5"},
        {"\xFF", 0, bad, 1, false, "byte FF"},
        {"\x80", 0, bad, 1, false, "lone continuation"},
        {"\xC3\xA9\xA9", 2, bad, 1, false, "stray continuation after a character"},
        {"\xC3", 0, bad, 1, false, "truncated 2-byte at end"},
        {"a\xE2\x82", 1, bad, 1, false, "truncated 3-byte at end"},
        {"\xF0\x9F\x98", 0, bad, 1, false, "truncated 4-byte at end"},
        {"\xE2\x82\xAC"sv.substr(0, 2), 0, bad, 1, false, "sequence cut by the view, not the buffer"},
        {"\xC3"
         "A",
         0, bad, 1, false, "2-byte interrupted by ASCII"},
        {"\xE2\x28\xA1", 0, bad, 1, false, "bad second byte"},
        {"\xE2\x82\x28", 0, bad, 1, false, "bad third byte"},
        {"\xF0\x9F\x98"
         "A",
         0, bad, 1, false, "bad fourth byte"},
        {"\xF0\x9F\xC3\xA9", 0, bad, 1, false, "new lead byte inside a sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex_bytes(c.text) + "@" + std::to_string(c.pos) + " " + c.what);
        const unicode::Decoded d = unicode::decode_utf8(c.text, c.pos);
        EXPECT_EQ(d.code_point, c.cp) << hex(d.code_point);
        EXPECT_EQ(d.length, c.length);
        EXPECT_EQ(d.valid, c.valid);
    }
}

// Empty text is valid, and an embedded NUL is an ordinary character; the `sv` suffix is what keeps
// all three bytes of the second string. A single malformed sequence at any position makes the
// whole string invalid.
TEST(Utf8, IsValidOnWholeStrings) {
    EXPECT_TRUE(unicode::is_valid_utf8(""));
    EXPECT_TRUE(unicode::is_valid_utf8("a\0b"sv));
    EXPECT_TRUE(unicode::is_valid_utf8("h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80 \xE4\xB8\xAD"));
    EXPECT_FALSE(unicode::is_valid_utf8("abc\xE2\x82"));               // truncated at the very end
    EXPECT_FALSE(unicode::is_valid_utf8("abc\x80xyz"));                // stray continuation in the middle
    EXPECT_FALSE(unicode::is_valid_utf8("\xED\xA0\xBD\xED\xB8\x80"));  // surrogate pair encoded as UTF-8
    EXPECT_FALSE(unicode::is_valid_utf8("ok \xC0\xAF"));               // overlong '/'
}

TEST(Utf8, AppendEncodesBoundaries) {
    struct Case {
        char32_t cp;
        std::string_view bytes;
    };
    // The rows take both sides of each change in length: U+007F and U+0080, U+07FF and U+0800,
    // U+FFFF and U+10000. A value that is no scalar value still appends three bytes, those of
    // U+FFFD.
    const Case cases[] = {
        {0x0000, "\0"sv},
        {0x007F, "\x7F"},
        {0x0080, "\xC2\x80"},
        {0x07FF, "\xDF\xBF"},
        {0x0800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},    // surrogate -> U+FFFD
        {0xDFFF, "\xEF\xBF\xBD"},    // surrogate -> U+FFFD
        {0x110000, "\xEF\xBF\xBD"},  // beyond the code space -> U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.cp));
        // Starting from a non-empty string shows that the bytes are added at the end and that what
        // was there stays.
        std::string out = "x";
        unicode::append_utf8(out, c.cp);
        // Both sides go through `hex_bytes` so that a mismatch prints as bytes; for U+0000 both
        // read "78 00 ".
        EXPECT_EQ(hex_bytes(out), hex_bytes("x"s + std::string(c.bytes)));
    }
}

// Checks encoder, decoder and validator against one another over the whole code space. A mistake
// shared by encoder and decoder would pass here, which is why the tables of literal bytes above
// are needed as well.
TEST(Utf8, EveryScalarValueRoundTrips) {
    const auto failure = first_failure([](char32_t cp) {
        // Surrogates are not scalar values: `append_utf8` writes U+FFFD for them, so they could
        // not come back as themselves.
        if (cp >= 0xD800 && cp <= 0xDFFF) return true;
        std::string out;
        unicode::append_utf8(out, cp);
        const unicode::Decoded d = unicode::decode_utf8(out, 0);
        // Comparing `length` with the whole output also catches extra bytes written after the
        // character.
        return d.valid && d.code_point == cp && d.length == out.size() && unicode::is_valid_utf8(out);
    });
    EXPECT_FALSE(failure) << "round trip fails at " << hex(*failure);
}

}  // namespace

// UTF-16 walking keeps what pairs with nothing, so a Windows path keeps naming its file.
TEST(Utf16, PairsJoinAndLoneSurrogatesStayThemselves) {
    // `pos` and `length` count 16-bit units, not bytes or characters. Unlike the UTF-8 decoder, a
    // unit that pairs with nothing comes back as its own value with length 1, not as U+FFFD.
    struct Row {
        std::u16string units;
        std::size_t pos;
        char32_t code_point;
        std::size_t length;
    };
    const Row rows[] = {
        {u"a", 0, U'a', 1},
        {u"\u00e9", 0, 0xE9, 1},
        {u"\xd83d\xde00", 0, 0x1F600, 2},  // a pair
        {u"\xd83d\xde00", 1, 0xDE00, 1},   // starting inside the pair: the low half alone
        {u"\xd800", 0, 0xD800, 1},         // a high surrogate at the end
        {u"\xd800x", 0, 0xD800, 1},        // a high surrogate before a non-surrogate
        {u"\xdc00\xd800", 0, 0xDC00, 1},   // low before high is no pair
        {u"\xdbff\xdfff", 0, 0x10FFFF, 2},
    };
    for (const Row& row : rows) {
        const unicode::DecodedUnit decoded = unicode::decode_utf16(std::u16string_view(row.units), row.pos);
        EXPECT_EQ(decoded.code_point, row.code_point) << std::hex << static_cast<unsigned>(row.code_point);
        EXPECT_EQ(decoded.length, row.length) << std::hex << static_cast<unsigned>(row.code_point);
    }
}
