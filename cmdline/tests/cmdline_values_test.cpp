// SPDX-License-Identifier: MIT
// Values on the engine's own small trees: every number type's rule, possible values, ranges
// and a program's own value parser.

#include "cmdline_fixture.hpp"

#include <cmdline/value_parser.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::Parsed;

// The outcome of `app --n=<word>` for an option of `type`.
std::string read_as(ValueType type, std::string_view word) {
    // The value is attached with '=' so that an empty word or one starting with '-' still reaches
    // the type's rule as the value of --n.
    const Command root = Command("app").arg(Arg("n").long_name("n").value_type(type));
    // The words are passed on as views, so this string needs a name that outlives the call.
    const std::string attached = "--n=" + std::string(word);
    return outcome(root, {"app", attached});
}

// Each row pairs a type and a word with either the value shown or the reason for refusal. The rows
// sit on both sides of a limit where there is one: I8 takes 127 and refuses 128.
TEST(CmdlineValues, EachTypeReadsDecimalNumbersThatFitAndRefusesTheRest) {
    struct Row {
        ValueType type;
        std::string_view word;
        std::string_view expected;
    };
    // Rows hold views of these strings, so they are named locals that live as long as the table.
    const std::string signed_digits = "expected a signed integer: decimal digits, optionally after one '+' or '-'";
    const std::string unsigned_digits = "expected an unsigned integer: decimal digits, optionally after one '+'";
    const std::string decimal =
        "expected a decimal number: an optional sign, digits with an optional fraction, an optional exponent";
    // 2^1024 - 2^970, halfway between the largest double and the next power of two: from there
    // on, the nearest double is infinity.
    const std::string halfway =
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330"
        "2864"
        "166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700698555"
        "7136"
        "6959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792";
    // The last digit goes from 2 to 1, one unit below the halfway point. That is enough for the
    // nearest double to be the largest finite one, while halfway itself is refused.
    const std::string below_halfway = halfway.substr(0, halfway.size() - 1) + "1";
    // A leading zero does not mean octal: "010" is 10. A minus sign is refused for unsigned types
    // even before zero, so "-0" is 0 as I32 but an error as U32. For F64, too small is not an
    // error: the word becomes the nearest double, which may be 0 or -0.
    const std::vector<Row> rows = {
        {ValueType::I8, "127", "n=127"},
        {ValueType::I8, "-128", "n=-128"},
        {ValueType::I8, "128", "number too large: the largest allowed is 127"},
        {ValueType::I8, "-129", "number too small: the smallest allowed is -128"},
        {ValueType::I16, "-32768", "n=-32768"},
        {ValueType::I16, "32768", "number too large: the largest allowed is 32767"},
        {ValueType::I32, "+7", "n=7"},
        {ValueType::I32, "-0", "n=0"},
        {ValueType::I32, "010", "n=10"},
        {ValueType::I32, "0x10", signed_digits},
        {ValueType::I32, " 1", signed_digits},
        {ValueType::I32, "1_000", signed_digits},
        {ValueType::I32, "-", "expected a signed integer, found no digits"},
        {ValueType::I32, "", "expected a signed integer, found no digits"},
        {ValueType::I32, "--1", signed_digits},
        {ValueType::I64, "-9223372036854775808", "n=-9223372036854775808"},
        {ValueType::I64, "9223372036854775807", "n=9223372036854775807"},
        {ValueType::I64, "9223372036854775808", "number too large: the largest allowed is 9223372036854775807"},
        {ValueType::I64, "-9223372036854775809", "number too small: the smallest allowed is -9223372036854775808"},
        {ValueType::U8, "255", "n=255"},
        {ValueType::U8, "0255", "n=255"},
        {ValueType::U8, "256", "number too large: the largest allowed is 255"},
        {ValueType::U8, "-1", unsigned_digits},
        {ValueType::U16, "65535", "n=65535"},
        {ValueType::U16, "65536", "number too large: the largest allowed is 65535"},
        {ValueType::U32, "-0", unsigned_digits},
        {ValueType::U32, "010", "n=10"},
        {ValueType::U32, "0x10", unsigned_digits},
        {ValueType::U64, "18446744073709551615", "n=18446744073709551615"},
        {ValueType::U64, "18446744073709551616", "number too large: the largest allowed is 18446744073709551615"},
        {ValueType::F64, "1.25", "n=1.25"},
        {ValueType::F64, ".5", "n=0.5"},
        {ValueType::F64, "5.", "n=5"},
        {ValueType::F64, "-1e3", "n=-1000"},
        {ValueType::F64, "+2E-2", "n=0.02"},
        {ValueType::F64, "nan", decimal},
        {ValueType::F64, "inf", decimal},
        {ValueType::F64, "-infinity", decimal},
        {ValueType::F64, "0x1p3", decimal},
        {ValueType::F64, "1e", decimal},
        {ValueType::F64, "e3", decimal},
        {ValueType::F64, ".", decimal},
        {ValueType::F64, "1.2.3", decimal},
        {ValueType::F64, "1 ", decimal},
        {ValueType::F64, "", decimal},
        // The nearest double, however small; beyond the largest one, refused.
        {ValueType::F64, "1e400", "number out of the range of a double"},
        {ValueType::F64, "-1e400", "number out of the range of a double"},
        {ValueType::F64, "1e-400", "n=0"},
        {ValueType::F64, "-1e-400", "n=-0"},
        {ValueType::F64, "2.4e-324", "n=0"},
        {ValueType::F64, "2.5e-324", "n=4.94066e-324"},
        {ValueType::F64, "4.9e-324", "n=4.94066e-324"},
        {ValueType::F64, "0.0000000001e-315", "n=0"},
        {ValueType::F64, "1e-99999999999999999999", "n=0"},
        {ValueType::F64, "0e99999999999999999999", "n=0"},
        {ValueType::F64, "1e99999999999999999999", "number out of the range of a double"},
        {ValueType::F64, "1e308", "n=1e+308"},
        {ValueType::F64, "1e309", "number out of the range of a double"},
        {ValueType::F64, "1.7976931348623158e308", "n=1.79769e+308"},
        {ValueType::F64, "-1.797693134862315807e308", "n=-1.79769e+308"},
        {ValueType::F64, "1.797693134862315808e308", "number out of the range of a double"},
        {ValueType::F64, "0.001797693134862315808e311", "number out of the range of a double"},
        {ValueType::F64, "00017976931348623157.e292", "n=1.79769e+308"},
        {ValueType::F64, below_halfway, "n=1.79769e+308"},
        {ValueType::F64, halfway, "number out of the range of a double"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(cmdline::to_string(row.type)) + " " + std::string(row.word));
        // An entry starting with "n=" is the complete outcome. Anything else is only the reason,
        // and the common text is put around it here. "number too large" starts with n but not with
        // "n=", so it counts as a reason.
        const std::string expected = row.expected.starts_with("n=")
                                         ? std::string(row.expected)
                                         : "invalid value: invalid value '" + std::string(row.word)
                                               + "' for '--n <n>': " + std::string(row.expected);
        EXPECT_EQ(read_as(row.type, row.word), expected);
    }
}

// Where a decimal stops fitting a double, against the C library's reading of the same words:
// numbers of 1 to 25 digits, written with the point anywhere, near the largest double and
// below the smallest subnormal.
TEST(CmdlineValues, ADecimalFitsADoubleExactlyWhenTheCLibraryFindsItFinite) {
    // The seed is fixed, so a failing word comes up again on the next run with the same standard
    // library. The distributions may map the engine's numbers differently in another one.
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 20000; ++i) {
        // Even rounds work near the overflow limit, odd rounds near half of the smallest
        // subnormal, where a double becomes zero.
        const bool huge = i % 2 == 0;
        std::string digits = huge ? "17976931348623158" : "247032822920623272";
        // Keeps a random prefix of at least one digit, so short numbers near the limit are tried
        // as well as long ones.
        digits.resize(std::uniform_int_distribution<std::size_t>(1, digits.size())(random));
        // Up to eight random digits follow, which move the number slightly within the last place
        // that was kept.
        for (int extra = std::uniform_int_distribution<int>(0, 8)(random); extra > 0; --extra)
            digits += static_cast<char>('0' + random() % 10);
        // The point may stand before the first digit or after the last: 0 gives ".179" and the
        // full length gives "179.".
        const std::size_t point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
        // The exponent makes up for the point's place, so the size stays near the limit. With the
        // point after one digit the base is 308, after three it is 306, and 1.79e308 equals
        // 179.e306. The last term then moves the number by a factor of ten either way, or not at
        // all.
        const int exponent =
            (huge ? 308 : -324) - static_cast<int>(point) + 1 + std::uniform_int_distribution<int>(-1, 1)(random);
        const std::string word =
            digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
        SCOPED_TRACE(word);
        // strtod gives infinity on overflow but zero or a subnormal for tiny input, so tiny
        // numbers count as fitting. It expects '.' as the decimal point, which holds in the C
        // locale a program starts in.
        const double read = std::strtod(word.c_str(), nullptr);
        EXPECT_EQ(cmdline::detail::fits_double(word), !std::isinf(read));
        // A word that fits must also come through the whole parser as the same value. Words that
        // overflow have no value to show.
        if (!std::isinf(read)) {
            EXPECT_EQ(read_as(ValueType::F64, word), "n=" + shown_value(read));
        }
    }
}

TEST(CmdlineValues, TextMustBeUtf8) {
    // The byte 0xFF occurs in no valid UTF-8 sequence, so it tests the encoding rule alone.
    EXPECT_EQ(read_as(ValueType::Text, "\xff"),
              "invalid UTF-8: invalid UTF-8 was detected in the value of '--n <n>'");
#ifdef _WIN32
    EXPECT_EQ(read_as(ValueType::Path, "\xff"), "n=\xef\xbf\xbd");  // a Windows path is UTF-16: U+FFFD
#else
    EXPECT_EQ(read_as(ValueType::Path, "\xff"), "n=\xff");  // a path keeps its bytes
#endif
}

// A negative number is the value of a signed option or positional, unless a short option is a
// digit: then it is read as options, as everywhere else.
TEST(CmdlineValues, NegativeNumbersAreValuesOfSignedArguments) {
    // No short option here is a digit, so a word such as "-3" can be a number. The signed and
    // unsigned options stand side by side to show how each treats it.
    const Command root = Command("app")
                             .arg(Arg("n").short_name('n').value_type(ValueType::I32))
                             .arg(Arg("x").long_name("x").value_type(ValueType::F64))
                             .arg(Arg("u").long_name("u").value_type(ValueType::U32))
                             .arg(Arg("first").value_type(ValueType::I64))
                             .arg(Arg("rest").value_type(ValueType::I8).multiple_values());
    // -3 goes to -n and -.5 to --x. Of the words left, the first positional takes -9, and rest
    // collects -1 and -2.
    EXPECT_EQ(outcome(root, {"app", "-n", "-3", "--x", "-.5", "-9", "-1", "-2"}),
              "n=-3 x=-0.5 first=-9 rest=[-1,-2]");
    const Command decimal = Command("app").arg(Arg("x").value_type(ValueType::F64));
    EXPECT_EQ(outcome(decimal, {"app", "-.5"}), "x=-0.5");
    // The unsigned option still takes the word, so the message speaks of the sign and not of a
    // missing value.
    EXPECT_EQ(outcome(root, {"app", "--u", "-1"}),
              "invalid value: invalid value '-1' for '--u <u>': the number must not be negative");
    // A negative number is one word for the reading and for the message: any decimal after '-'.
    for (const std::string_view word : {"-.5", "-1e3", "-2."})
        EXPECT_EQ(outcome(root, {"app", "--u", word}), "invalid value: invalid value '" + std::string(word)
                                                           + "' for '--u <u>': the number must not be negative");
    // "-3x" is not a number as a whole, so it is not taken as the value and -n is left without
    // one.
    EXPECT_EQ(outcome(root, {"app", "-n", "-3x"}),
              "no value: a value is required for '-n <n>' but none was supplied");

    // A declared -1 changes how the word is read even after --n, a signed option that would
    // otherwise take it.
    const Command digit = Command("app")
                              .arg(Arg("n").long_name("n").value_type(ValueType::I32))
                              .arg(Arg("one").short_name('1').flag());
    EXPECT_EQ(outcome(digit, {"app", "--n", "-1"}),
              "no value: a value is required for '--n <n>' but none was supplied");
}

TEST(CmdlineValues, PossibleValues) {
    const Command root = Command("app").arg(Arg("level").long_name("level").possible_values(levels));
    EXPECT_EQ(outcome(root, {"app", "--level", "high"}), "level=high");
    // The tip appears because "hgh" is close to one of the values.
    EXPECT_EQ(outcome(root, {"app", "--level", "hgh"}),
              "invalid value: invalid value 'hgh' for '--level <level>'\n  [possible values: low, normal, high]"
              " | tip: a similar value exists: 'high'");
    // Matching is case-sensitive, and a word that differs only in case gets no tip here.
    EXPECT_EQ(outcome(root, {"app", "--level", "HIGH"}),
              "invalid value: invalid value 'HIGH' for '--level <level>'\n  [possible values: low, normal, high]");
    // An empty attached value still counts as a value. It is refused because it is not in the
    // list, not reported as missing.
    EXPECT_EQ(outcome(root, {"app", "--level="}),
              "invalid value: invalid value '' for '--level <level>'\n  [possible values: low, normal, high]");
    // render_help takes the names that lead to the command, here just the root.
    const std::string_view path[] = {"app"};
    EXPECT_NE(cmdline::render_help(root, path).find("--level <level>  [possible values: low, normal, high]\n"),
              std::string::npos);
}

TEST(CmdlineValues, APossibleValueIsTakenOutByItsPlace) {
    const Command root = Command("app")
                             .arg(Arg("level").long_name("level").possible_values(levels))
                             .arg(Arg("n").long_name("n").value_type(ValueType::U32));
    const std::vector<std::string_view> argv = {"app", "--level", "high", "--n", "3"};
    auto parsed = cmdline::parse(root, argv);
    // The reference points into parsed, so removals change that object. std::get throws if the
    // parse had failed, which ends the test early.
    auto& matches = std::get<cmdline::Matches>(parsed);
    // n was given as a U32, not as a choice, so asking for its place throws instead of returning
    // nothing.
    EXPECT_THROW(static_cast<void>(matches.remove_choice("n", levels)), cmdline::TypeMismatch);
    // Places count from zero in the order of levels: low is 0, normal 1, high 2.
    EXPECT_EQ(matches.remove_choice("level", levels), 2u);
    EXPECT_EQ(matches.remove_choice("level", levels), std::nullopt);  // taken out once
    // An id the command never declared gives nothing, the same answer as for a value already taken
    // out.
    EXPECT_EQ(matches.remove_choice("absent", levels), std::nullopt);
}

TEST(CmdlineValues, RangesIncludeTheirBoundsAndShowAsDeclared) {
    // The bounds are given in a form that suits the argument's type. For U64 both are spelled as
    // std::uint64_t, since the largest one does not fit a signed 64-bit integer.
    const Command root = Command("app")
                             .arg(Arg("n").long_name("n").value_type(ValueType::U32).range(1, 10))
                             .arg(Arg("d").long_name("d").value_type(ValueType::I16).range(-365, 365))
                             .arg(Arg("x").long_name("x").value_type(ValueType::F64).range(0.5, 1.5))
                             .arg(Arg("big")
                                      .long_name("big")
                                      .value_type(ValueType::U64)
                                      .range(std::uint64_t{10}, std::uint64_t{18446744073709551615U}));
    // Each value sits exactly on a bound, at the lower end for n and d and at the upper end for x
    // and big. An exclusive comparison on either side would fail here.
    EXPECT_EQ(outcome(root, {"app", "--n", "1", "--d", "-365", "--x", "1.5", "--big", "18446744073709551615"}),
              "n=1 d=-365 x=1.5 big=18446744073709551615");
    EXPECT_EQ(outcome(root, {"app", "--n", "0"}),
              "invalid value: invalid value '0' for '--n <n>': 0 is not in 1..=10");
    EXPECT_EQ(outcome(root, {"app", "--d", "366"}),
              "invalid value: invalid value '366' for '--d <d>': 366 is not in -365..=365");
    // The message repeats the word as typed. Shown with six significant digits it would be 1.5,
    // which is inside the range.
    EXPECT_EQ(outcome(root, {"app", "--x", "1.5000001"}),
              "invalid value: invalid value '1.5000001' for '--x <x>': 1.5000001 is not in 0.5..=1.5");
    // A decimal too small for a double is its nearest, zero, and that is what the range sees.
    EXPECT_EQ(outcome(root, {"app", "--x", "1e-400"}),
              "invalid value: invalid value '1e-400' for '--x <x>': 1e-400 is not in 0.5..=1.5");
    // One below the lower bound. The upper bound is the type's largest value, so nothing that fits
    // the type can exceed it.
    EXPECT_EQ(outcome(root, {"app", "--big", "9"}),
              "invalid value: invalid value '9' for '--big <big>': 9 is not in 10..=18446744073709551615");
}

// Even numbers only: the program's own rule, whose message becomes the error.
Parsed even(std::string_view word) {
    // This check has to come before std::stoi, which throws on an empty word and would read "12a"
    // as 12.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos)
        return Parsed::refused("expected digits");
    const int value = std::stoi(std::string(word));
    if (value % 2 != 0) return Parsed::refused("odd numbers are not allowed");
    // The result is exactly std::int32_t because the argument is declared I32, and a parser giving
    // another type is an error of the program.
    return std::int32_t{value};
}
// Raises ASCII letters and leaves other bytes alone, so the difference between the word and the
// stored value shows that the parser ran.
Parsed shouted(std::string_view word) {
    std::string out(word);
    for (char& c : out) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}
// Gives a bool whatever the word is, to stand against an argument declared I32.
Parsed wrong_type(std::string_view) { return true; }

TEST(CmdlineValues, TheProgramsOwnParser) {
    const Command root =
        Command("app")
            .arg(Arg("n").long_name("n").value_type(ValueType::I32).value_parser(even).range(0, 10))
            .arg(Arg("name").long_name("name").value_parser(shouted).default_value("anon"));
    EXPECT_EQ(outcome(root, {"app", "--n", "4", "--name", "bo"}), "n=4 name=BO");
    // The default "anon" passes through the program's parser as well and arrives as ANON. n has no
    // default, so it is absent from the outcome.
    EXPECT_EQ(outcome(root, {"app"}), "name=ANON");
    EXPECT_EQ(outcome(root, {"app", "--n", "3"}),
              "invalid value: invalid value '3' for '--n <n>': odd numbers are not allowed");
    // The range is checked on the parser's result: 12 is even and passes the parser, then fails
    // against 0..=10.
    EXPECT_EQ(outcome(root, {"app", "--n", "12"}),
              "invalid value: invalid value '12' for '--n <n>': 12 is not in 0..=10");

    // A parser that gives another type than the argument's is the program's fault.
    const Command wrong =
        Command("app").arg(Arg("n").long_name("n").value_type(ValueType::I32).value_parser(wrong_type));
    const std::vector<std::string_view> argv = {"app", "--n", "1"};
    // This is thrown as an exception, not returned as an Error, because no other word from the
    // user could put it right.
    EXPECT_THROW(static_cast<void>(cmdline::parse(wrong, argv)), std::logic_error);
}

// Taking values out needs the exact type they were stored with, and it empties the entry, so the
// order of the calls below matters.
TEST(CmdlineValues, TypedTakeOutOfManyValues) {
    // append lets -n be given several times and keeps each value instead of just one.
    const Command root = Command("app")
                             .arg(Arg("n").short_name('n').value_type(ValueType::I16).append())
                             .arg(Arg("words").multiple_values());
    // The -n options stand between the positional words, so the two lists must be gathered
    // separately while each keeps its own order.
    const std::vector<std::string_view> argv = {"app", "-n", "-2", "a", "-n", "7", "b"};
    auto result = cmdline::parse(root, argv);
    auto& matches = std::get<cmdline::Matches>(result);
    // The stored values are I16, and a wider type is not accepted in their place. The failed call
    // removes nothing: the next line still finds both values.
    EXPECT_THROW(static_cast<void>(matches.remove_many<std::int32_t>("n")), cmdline::TypeMismatch);
    EXPECT_EQ(matches.remove_many<std::int16_t>("n"), (std::vector<std::int16_t>{-2, 7}));
    // Without a type argument the values come out as std::string.
    EXPECT_EQ(matches.remove_many("words"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(matches.remove_many<std::int16_t>("n"), std::nullopt);  // taken out once
}

}  // namespace
}  // namespace cmdline_test
