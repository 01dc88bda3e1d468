// SPDX-License-Identifier: MIT
// Hostile input against the kinds of argument todo uses and kiv does not: bytes that are not
// UTF-8 or hold a NUL in appended, delimited, chosen, negated and environment values, and words
// of a megabyte and lists of a hundred thousand values or more. Each must end in its stated status and first
// line, in valid UTF-8, never a crash or a hang.

#include <todo.hpp>

#include <cmdline/environment.hpp>
#include <cmdline/unicode/utf8.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace std::string_view_literals;

// What one in-process run leaves behind. The texts are copies, so they outlive the streams they
// were written to.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Both lists are taken by value: the program name is inserted into the words, and a call may pass
// braced lists. The views need to last only for the call, since the outcome owns its text.
Outcome run(std::vector<std::string_view> words,
            std::vector<std::pair<std::string_view, std::string_view>> env = {}) {
    words.insert(words.begin(), "todo");
    std::ostringstream out;
    std::ostringstream err;
    const int status = todo::run(words, cmdline::VariableList(env), out, err);
    return {status, out.str(), err.str()};
}

// Without a newline find gives npos, and the whole text is returned.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(TodoHostile, BytesInTheNewKindsOfValue) {
    struct Row {
        std::vector<std::string_view> words;
        std::vector<std::pair<std::string_view, std::string_view>> env;
        std::string_view expected;  // the JSON's part after the root's values, or the first error line
    };
    const std::vector<Row> rows = {
        {{"add", "x", "-t", "a,\xff"}, {}, "error: invalid UTF-8 was detected in the value of '--tag <TAG>'"},
        {{"add", "x", "--tag=\xc3"}, {}, "error: invalid UTF-8 was detected in the value of '--tag <TAG>'"},
        {{"add", "x", "-p", "hi\xffgh"},
         {},
         "error: invalid value 'hi\xef\xbf\xbdgh' for '--priority <PRIORITY>'"},
        {{"add", "x"},
         {{"TODO_COLOR", "\xff"}},
         "error: invalid value '\xef\xbf\xbd' from the environment variable TODO_COLOR for '--color <WHEN>'"},
        {{"add", "x", "-t", "a\0b"sv, "-t", "\0"sv}, {}, R"(,"tags":["a\u0000b","\u0000"],)"},
        {{"add", "x", "--due-in", "1\0"sv},
         {},
         "error: invalid value '1\\0' for '--due-in <DAYS>': expected a signed integer: decimal digits, "
         "optionally "
         "after one '+' or '-'"},
        {{"add", "x", "--no-cache\0"sv}, {}, "error: unexpected argument '--no-cache\\0' found"},
        {{"add", "x", "--no-"}, {}, "error: unexpected argument '--no-' found"},
        {{"add", "x", "--no-tag", "y"}, {}, "error: unexpected argument '--no-tag' found"},
        {{"add", "x", "--estimate", "-0"}, {}, R"("estimate":-0})"},
        // Too small to tell from zero: the nearest double, within the range.
        {{"add", "x", "--estimate", "1e-400"}, {}, R"("estimate":0})"},
        {{"list", "--limit", "+"},
         {},
         "error: invalid value '+' for '--limit <N>': expected an unsigned integer, found '+' without digits"},
        {{"done", "1", "-", "2"},
         {},
         "error: invalid value '-' for '<ID>...': expected an unsigned integer: decimal digits, optionally after "
         "one "
         "'+'"},
        {{"list"}, {{"TODO_DB", "\xff\xfe"}}, "\"db\":\"\xef\xbf\xbd\xef\xbf\xbd\","},
    };
    for (const Row& row : rows) {
        const Outcome outcome = run(row.words, row.env);
        SCOPED_TRACE(std::string(row.expected));
        EXPECT_TRUE(cmdline::unicode::is_valid_utf8(outcome.out) && cmdline::unicode::is_valid_utf8(outcome.err));
        if (row.expected.starts_with("error: ")) {
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(first_line(outcome.err), row.expected);
        } else {
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_NE(outcome.out.find(row.expected), std::string::npos) << outcome.out;
        }
    }
}

TEST(TodoHostile, MegabyteWordsAndHundredThousandValues) {
    constexpr std::size_t megabyte = 1 << 20;
    const std::string counts = "-" + std::string(megabyte, 'v');
    const std::string commas(megabyte / 8, ',');  // as many values as bytes: a list of 131072
    const std::string digits = "-" + std::string(megabyte, '0') + "1";
    const std::string fraction = "0." + std::string(megabyte, '0') + "1";
    const std::string bad_color(megabyte, 'x');

    Outcome outcome = run({counts, "list"});
    EXPECT_NE(outcome.out.find(R"("verbose":255,)"), std::string::npos);
    outcome = run({"list", "-t", commas});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out.size(), run({"list"}).out.size() + 3 * (commas.size() + 1) - 1);  // "" and a comma each
    outcome = run({"add", "x", "--due-in", digits});
    EXPECT_NE(outcome.out.find(R"("due_in":-1,)"), std::string::npos) << first_line(outcome.err);
    outcome = run({"add", "x", "--estimate", fraction});  // too small for a double: the nearest, 0
    EXPECT_NE(outcome.out.find(R"("estimate":0})"), std::string::npos) << first_line(outcome.err);
    outcome = run({"add", "x"}, {{"TODO_COLOR", bad_color}});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.starts_with("error: invalid value 'xxx"));

    constexpr std::size_t count = 100'000;
    std::vector<std::string> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) ids.push_back(std::to_string(i));
    std::vector<std::string_view> words = {"done"};
    for (std::size_t i = 0; i < count; ++i) {
        words.push_back(ids[i]);
        if (i % 1000 == 0) words.push_back("-v");  // options between the values
    }
    outcome = run(words);
    ASSERT_EQ(outcome.status, 0) << first_line(outcome.err);
    EXPECT_NE(outcome.out.find(R"("verbose":100,)"), std::string::npos);
    EXPECT_NE(outcome.out.find(",99998,99999]}"), std::string::npos);
}

}  // namespace

// What the whole error says where the first line is not enough: the usage line is that of the
// command the line chose, also for a value from the environment; a negative number after an
// option that takes none is its invalid value, with no tip; an invisible character is escaped.
TEST(TodoHostile, WholeErrorsOfTheChosenCommand) {
    const std::string list_usage = "\n\nUsage: todo list [OPTIONS]\n\nFor more information, try '--help'.\n";
    const Outcome from_variable = run({"list"}, {{"TODO_COLOR", "bogus"}});
    EXPECT_EQ(from_variable.status, 2);
    EXPECT_EQ(from_variable.err,
              "error: invalid value 'bogus' from the environment variable TODO_COLOR for '--color <WHEN>'\n"
              "  [possible values: auto, always, never]"
                  + list_usage);
    const std::string given = run({"list", "--color", "bogus"}).err;
    EXPECT_EQ(given.substr(given.find("\n\nUsage:")), list_usage);

    const Outcome negative = run({"list", "--limit", "-1"});
    EXPECT_EQ(negative.status, 2);
    EXPECT_EQ(negative.err,
              "error: invalid value '-1' for '--limit <N>': the number must not be negative" + list_usage);

    const Outcome reversed = run({"li\xe2\x80\xaest"});
    EXPECT_EQ(reversed.status, 2);
    EXPECT_EQ(first_line(reversed.err), "error: unrecognized subcommand 'li\\u{202e}st'");
    EXPECT_EQ(reversed.err.find("\xe2\x80\xae"), std::string::npos);
}
