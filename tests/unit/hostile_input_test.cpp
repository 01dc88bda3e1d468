// SPDX-License-Identifier: MIT
// What a shell or a hook may hand to kiv: invalid UTF-8, empty words, NUL bytes, "--" and "-"
// anywhere, "=" in option words, odd program names, a one-megabyte word and a hundred thousand
// words. Each gives its expected result, and whatever the result, a success renders to one
// line and a failure to a readable text with the right status.

#include "grammar_table.hpp"

#include <test_vectors/hostile.hpp>

#include <kiv/cli.hpp>
#include <kiv/render.hpp>
#include <kiv/version.hpp>

#include <cmdline/error.hpp>

#include <cmdline/unicode/utf8.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

namespace unicode = cmdline::unicode;

using grammar_table::clipped;
using grammar_table::result_text;
using kiv::Commands;
using kiv::LiveCommands;
using test_vectors::HostileRow;
using enum cmdline::ErrorKind;

std::string shown(std::string_view word) {
    std::string out;
    kiv::render_into(out, word);
    return out;
}

std::string command_line(const std::vector<std::string_view>& words) {
    std::string line = "kiv";
    for (std::string_view word : words) {
        line += ' ';
        line += shown(word);
    }
    return line;
}

// The properties every result has, whatever the words: a success is one non-empty line of
// valid UTF-8; a failure is a non-empty text of valid UTF-8, "error: ..." unless it displays
// help or version, whose status is 0 exactly for a display that was asked for.
void check_well_formed(const kiv::Result<kiv::Cli>& result) {
    if (result) {
        const kiv::Cli& cli = result.value();
        const std::string line = cli.command ? kiv::render(*cli.command) : std::string("None");
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << clipped(line);
        EXPECT_TRUE(unicode::is_valid_utf8(line)) << clipped(shown(line));
        return;
    }
    const cmdline::Error& error = result.error();
    const std::string text = error.render();
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(unicode::is_valid_utf8(text)) << clipped(shown(text));
    const bool asked_for = error.kind() == DisplayHelp || error.kind() == DisplayVersion;
    const bool display = asked_for || error.kind() == DisplayHelpOnMissingArgumentOrSubcommand;
    if (!display) {
        EXPECT_TRUE(text.starts_with("error: ")) << clipped(text);
    }
    EXPECT_EQ(error.exit_code(), asked_for ? 0 : 2) << clipped(text);
}

void check_expected(const kiv::Result<kiv::Cli>& result, const test_vectors::Expected& expected) {
    check_well_formed(result);
    grammar_table::expect_result(result, expected);
}

kiv::Result<kiv::Cli> parse_words(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> argv{"kiv"};
    argv.insert(argv.end(), words.begin(), words.end());
    return kiv::Cli::try_parse_args(argv);
}

}  // namespace

namespace test_vectors {

// Shown by GoogleTest for a failing row.
void PrintTo(const HostileRow& row, std::ostream* out) {
    *out << command_line(row.words) << "  ->  ";
    if (const auto* command = std::get_if<kiv::Commands>(&row.expected))
        *out << grammar_table::clipped(kiv::render(*command));
    else
        *out << "fails with " << cmdline::to_string(std::get<cmdline::ErrorKind>(row.expected));
}

}  // namespace test_vectors

namespace {

class HostileTable : public testing::TestWithParam<HostileRow> {};

TEST_P(HostileTable, GivesItsExpectedResult) {
    check_expected(parse_words(GetParam().words), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileTable, testing::ValuesIn(test_vectors::hostile_rows()),
                         [](const testing::TestParamInfo<HostileRow>& info) {
                             return grammar_table::row_name_of(info.index, info.param.words);
                         });

// The words of an error never reach the terminal as raw bytes that are not UTF-8: the bytes
// that start no character show as U+FFFD.
TEST(HostileInput, InvalidBytesInAnErrorShowAsReplacementCharacters) {
    const kiv::Result<kiv::Cli> result = parse_words({"sen\xe9", "target"});
    ASSERT_FALSE(result.has_value());
    const std::string text = result.error().render();
    EXPECT_NE(text.find("'sen\xEF\xBF\xBD'"), std::string::npos) << text;
}

// A NUL inside a command or option word names nothing: the word is not cut at the NUL.
TEST(HostileInput, NulDoesNotShortenAName) {
    using namespace std::string_view_literals;
    for (const std::vector<std::string_view>& words :
         {std::vector<std::string_view>{"whoami\0"sv}, {"live", "list\0extra"sv}, {"list", "--online\0"sv}}) {
        SCOPED_TRACE(command_line(words));
        const kiv::Result<kiv::Cli> result = parse_words(words);
        check_well_formed(result);
        EXPECT_FALSE(result.has_value()) << result_text(result);
    }
}

// argv[0] is never parsed; its last path component names the program in messages when it is
// valid UTF-8 and not empty.
TEST(HostileInput, ProgramName) {
    struct Case {
        std::string_view program;
        std::string_view shown_as;
    };
    const Case cases[] = {
        {"kiv", "kiv"},
        {"/usr/local/bin/kiv2", "kiv2"},
        {"", "kiv"},
        {"\xff\xfe", "kiv"},
        {"/opt/\xff/kv", "kv"},
        {"bin/", "bin"},
        {"kiv\n", "kiv\\n"},
        {"/opt/\x1b]0;x\x07kiv", "\\u{1b}]0;x\\u{7}kiv"},
        {"-", "-"},
        {"--", "--"},
        {"--help", "--help"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.program));
        const std::vector<std::string_view> parsed{c.program, "whoami"};
        const kiv::Result<kiv::Cli> whoami = kiv::Cli::try_parse_args(parsed);
        ASSERT_TRUE(whoami.has_value()) << result_text(whoami);
        EXPECT_EQ(result_text(whoami), "Whoami");

        const std::vector<std::string_view> version{c.program, "--version"};
        const kiv::Result<kiv::Cli> shown_version = kiv::Cli::try_parse_args(version);
        ASSERT_FALSE(shown_version.has_value());
        EXPECT_EQ(shown_version.error().render(),
                  std::string(c.shown_as) + " " + std::string(kiv::version) + "\n");

        const std::vector<std::string_view> wrong{c.program, "send"};
        const kiv::Result<kiv::Cli> missing = kiv::Cli::try_parse_args(wrong);
        check_well_formed(missing);
        ASSERT_FALSE(missing.has_value());
        EXPECT_NE(missing.error().render().find("Usage: " + std::string(c.shown_as) + " send "), std::string::npos)
            << missing.error().render();
    }
}

// Not even a program name: the root shows its help, as for a line with no word.
TEST(HostileInput, EmptyArgumentVector) {
    const kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(std::span<const std::string_view>());
    check_expected(result, DisplayHelpOnMissingArgumentOrSubcommand);
}

// A word of one megabyte, in every kind of position.
TEST(HostileInput, OneMegabyteWord) {
    constexpr std::size_t megabyte = 1 << 20;
    std::string text;  // valid UTF-8, all printable: rendered as it is
    while (text.size() < megabyte) text += "ab\xc3\xa9 ";
    const std::string bytes(megabyte, '\xff');  // no UTF-8 at all
    const std::string digits(megabyte, '7');
    const std::string long_option = "--" + std::string(megabyte, 'x');
    const std::string short_options = "-" + std::string(megabyte, 'q');

    check_expected(parse_words({"send", text}), Commands::Send{.target = text});
#ifdef _WIN32
    // A Windows path is UTF-16: each byte that starts no character is U+FFFD.
    const std::filesystem::path bytes_path(std::wstring(megabyte, L'\xFFFD'));
#else
    const std::filesystem::path bytes_path(bytes);
#endif
    check_expected(parse_words({"new-alarm", "me", "5m", "--message-file", bytes}),
                   Commands::NewAlarm{.self_id = "me", .time_spec = "5m", .message_file = bytes_path});
    check_expected(
        parse_words({"live", "amend-signoff", "me", "short", text}),
        Commands::Live{.command = LiveCommands::AmendSignoff{.self_id = "me", .message = {"short", text}}});

    const struct {
        std::vector<std::string_view> words;
        cmdline::ErrorKind kind;
    } failures[] = {
        {{text}, InvalidSubcommand},
        {{bytes}, InvalidSubcommand},
        {{"live", text}, InvalidSubcommand},
        {{"help", text}, InvalidSubcommand},
        {{"send", bytes}, InvalidUtf8},
        {{"send", "target", long_option}, UnknownArgument},
        {{"send", "target", short_options}, UnknownArgument},
        {{"poll", "myid", "--timeout", digits}, InvalidValue},
        {{"live", "pulse-wait", digits}, InvalidValue},
        {{"_psyche-wrapper", "me", "1", digits, "name"}, InvalidValue},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(shown(failure.words.front().substr(0, 40)));
        check_expected(parse_words(failure.words), failure.kind);
    }
}

// A hundred thousand words: a trailing list takes them all, in order; elsewhere the first
// word too many, or the first conflict, ends the parse.
TEST(HostileInput, HundredThousandWords) {
    constexpr std::size_t count = 100'000;
    const auto words_of = [](std::vector<std::string_view> head, std::size_t n,
                             const std::function<std::string_view(std::size_t)>& word) {
        head.reserve(head.size() + n);
        for (std::size_t i = 0; i < n; ++i) head.push_back(word(i));
        return head;
    };
    std::vector<std::string> numbered(count);
    for (std::size_t i = 0; i < count; ++i) numbered[i] = std::string("w").append(std::to_string(i));

    {
        const auto nth = [&](std::size_t i) -> std::string_view { return numbered[i]; };
        const kiv::Result<kiv::Cli> result = parse_words(words_of({"live", "amend-signoff", "me"}, count, nth));
        check_well_formed(result);
        ASSERT_TRUE(result.has_value()) << result_text(result);
        const auto& live = std::get<kiv::Commands::Live>(*result.value().command);
        const auto& amend = std::get<kiv::LiveCommands::AmendSignoff>(live.command);
        EXPECT_EQ(amend.self_id, "me");
        EXPECT_EQ(amend.message, numbered);
    }
    {
        // Options and "--" inside the list are values too.
        const auto dashes = [](std::size_t i) -> std::string_view {
            return i % 3 == 0 ? "--" : i % 3 == 1 ? "-" : "--message-file";
        };
        const kiv::Result<kiv::Cli> result =
            parse_words(words_of({"new-alarm", "me", "5m", "first"}, count, dashes));
        check_well_formed(result);
        ASSERT_TRUE(result.has_value()) << result_text(result);
        const auto& alarm = std::get<kiv::Commands::NewAlarm>(*result.value().command);
        EXPECT_EQ(alarm.message_file, std::nullopt);
        std::vector<std::string> expected{"first"};
        for (std::size_t i = 0; i < count; ++i) expected.emplace_back(dashes(i));
        EXPECT_EQ(alarm.message, expected);
    }

    const struct {
        std::string_view what;
        std::vector<std::string_view> words;
        cmdline::ErrorKind kind;
    } failures[] = {
        {"words too many", words_of({"send"}, count, [](std::size_t) { return "x"; }), UnknownArgument},
        {"\"--\" after \"--\"", words_of({"send"}, count, [](std::size_t) { return "--"; }), UnknownArgument},
        {"a flag again and again", words_of({"stop"}, count, [](std::size_t) { return "--all"; }),
         ArgumentConflict},
        {"help about help ...", words_of({"help"}, count, [](std::size_t) { return "help"; }), DisplayHelp},
        {"help about start start ...", words_of({"help", "live"}, count, [](std::size_t) { return "start"; }),
         InvalidSubcommand},
        {"live in live", words_of({}, count, [](std::size_t) { return "live"; }), InvalidSubcommand},
        {"empty words", words_of({"setup"}, count, [](std::size_t) { return ""; }), UnknownArgument},
        {"undeclared options", words_of({"whoami"}, count, [](std::size_t) { return "-x"; }), UnknownArgument},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        check_expected(parse_words(failure.words), failure.kind);
    }
}

}  // namespace
