// SPDX-License-Identifier: MIT
// The generated tables against a second source of the same Unicode edition, for every code
// point: the tables come from a UCD data package, unicode_reference.hpp from ICU's own data
// (as built into node), each through its own script, and the reference records general
// categories rather than the "printable" answer. Needs no ICU library, so it runs on every
// platform.

#include <cmdline/unicode/properties.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "unicode_reference.hpp"
#include "unicode_test_support.hpp"

namespace {

namespace unicode = cmdline::unicode;

using unicode_test::first_failure;
using unicode_test::hex;

TEST(UnicodeReference, CoversEveryCodePointOnceWithARealCategory) {
    constexpr std::string_view categories =
        "Lu Ll Lt Lm Lo Mn Mc Me Nd Nl No Pc Pd Ps Pe Pi Pf Po "
        "Sm Sc Sk So Zs Zl Zp Cc Cf Cs Co Cn";
    char32_t next = 0;
    for (const auto& range : unicode_reference::general_category) {
        SCOPED_TRACE(hex(range.first) + ".." + hex(range.last) + " " + range.category);
        ASSERT_EQ(range.first, next) << "gap or overlap";
        ASSERT_LE(range.first, range.last);
        ASSERT_EQ(std::strlen(range.category), 2u);
        EXPECT_NE(categories.find(range.category), std::string_view::npos);
        next = range.last + 1;
    }
    EXPECT_EQ(next, unicode_test::max_code_point + 1);
}

TEST(UnicodeTables, MatchTheReferenceForEveryCodePoint) {
    SCOPED_TRACE(std::string("reference: Unicode ") + unicode_reference::version);
    const unicode_test::Reference reference;

    const auto printable =
        first_failure([&](char32_t cp) { return unicode::is_printable(cp) == reference.printable(cp); });
    EXPECT_FALSE(printable) << "is_printable differs from the reference at " << hex(*printable) << " ("
                            << reference.category(*printable) << "): ours says "
                            << unicode::is_printable(*printable);

    const auto extend = first_failure(
        [&](char32_t cp) { return unicode::is_grapheme_extend(cp) == reference.grapheme_extend(cp); });
    EXPECT_FALSE(extend) << "is_grapheme_extend differs from the reference at " << hex(*extend) << ": ours says "
                         << unicode::is_grapheme_extend(*extend);
}

}  // namespace
