// SPDX-License-Identifier: MIT
// Help and errors for a terminal: the width and styling decisions, and the texts they give.

#include "cmdline_fixture.hpp"

#include <cmdline/terminal.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cmdline_test {
namespace {

using cmdline::StreamFacts;
using cmdline::TerminalEnvironment;

// Checks how facts about a stream and a few environment strings become a text format, and what
// errors and help look like in one. The width and styling tables give hand-made facts to
// choose_format, so they need no real terminal. The stream tests take their facts from
// inspect_stream instead, on a temporary file, a pseudo-terminal and a memory stream. The
// rendering tests pass a TextFormat directly to render, which parses a command line against a tree
// and returns the resulting text.
constexpr StreamFacts pipe{false, false, std::nullopt};
constexpr StreamFacts terminal_80{true, true, 80};
constexpr StreamFacts terminal_200{true, true, 200};
constexpr StreamFacts terminal_unknown_size{true, true, std::nullopt};
// Keeps the two flags apart: the width still follows the terminal rules, so COLUMNS of 70 gives
// 70, while styling stays off.
constexpr StreamFacts old_console{true, false, 80};  // Windows without virtual-terminal processing

// A stream that is no terminal gets 100. A terminal takes COLUMNS if that is a usable number, else
// its own size, else 100, and the result is then capped at 100: COLUMNS of 120 on an 80-column
// terminal gives 100, not a fall back to 80.
TEST(CmdlineTerminal, Width) {
    struct Row {
        StreamFacts stream;
        std::optional<std::string_view> columns;
        std::size_t width;
    };
    // The unusable values run against the 80-column terminal so that falling back shows as 80. The
    // number too large to hold must count as unusable too; read as merely huge, it would give the
    // cap of 100.
    const std::vector<Row> rows = {
        {pipe, std::nullopt, 100},
        {pipe, "60", 100},  // COLUMNS is for terminals only
        {terminal_80, std::nullopt, 80},
        {terminal_80, "60", 60},  // COLUMNS first
        {terminal_80, "120", 100},
        {terminal_200, std::nullopt, 100},  // never wider than 100
        {terminal_unknown_size, std::nullopt, 100},
        {terminal_80, "0", 80},  // not a usable width: the terminal's own
        {terminal_80, "-5", 80},
        {terminal_80, "60x", 80},
        {terminal_80, "", 80},
        {terminal_80, "99999999999999999999999", 80},
        {old_console, "70", 70},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.columns.value_or("(unset)")));
        TerminalEnvironment env;
        env.columns = row.columns;
        EXPECT_EQ(cmdline::choose_format(row.stream, env).width, row.width);
    }
}

// The order of precedence: a non-empty NO_COLOR turns styling off, then CLICOLOR_FORCE turns it on
// unless empty or "0", even for a pipe or a dumb terminal. Otherwise the stream must accept styles
// and TERM must not be "dumb"; an unset TERM is no obstacle.
TEST(CmdlineTerminal, Styling) {
    struct Row {
        StreamFacts stream;
        std::optional<std::string_view> no_color, clicolor_force, term;
        bool styled;
    };
    const std::nullopt_t unset = std::nullopt;
    const std::vector<Row> rows = {
        {terminal_80, unset, unset, "xterm-256color", true},
        {terminal_80, unset, unset, unset, true},
        {pipe, unset, unset, "xterm", false},
        {terminal_80, "1", unset, "xterm", false},
        {terminal_80, "", unset, "xterm", true},  // NO_COLOR counts only when not empty
        {terminal_80, unset, unset, "dumb", false},
        {old_console, unset, unset, unset, false},
        {pipe, unset, "1", unset, true},  // CLICOLOR_FORCE forces styling on
        {terminal_80, unset, "1", "dumb", true},
        {pipe, unset, "0", unset, false},
        {pipe, unset, "", unset, false},
        {pipe, "1", "1", unset, false},  // NO_COLOR wins
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Filled by position, with COLUMNS unset because only styling is checked here. The values
        // share one type, so swapping two of them would still compile.
        const TerminalEnvironment env{std::nullopt, rows[i].no_color, rows[i].clicolor_force, rows[i].term};
        EXPECT_EQ(cmdline::choose_format(rows[i].stream, env).styled, rows[i].styled);
    }
}

TEST(CmdlineTerminal, AFileIsNoTerminal) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const StreamFacts facts = cmdline::inspect_stream(file);
    // The facts are held by value, so the stream can be closed before the checks.
    std::fclose(file);
    EXPECT_FALSE(facts.is_terminal);
    EXPECT_FALSE(facts.accepts_styles);
    EXPECT_EQ(cmdline::choose_format(facts, TerminalEnvironment{"60", std::nullopt, std::nullopt, "xterm"}).width,
              100u);
}

#ifdef __linux__
// A pseudo-terminal is a terminal that takes escape sequences, as wide as its size says (no
// width when the size is unknown); a stream with no descriptor at all is none.
TEST(CmdlineTerminal, StreamQueries) {
    // A size of 0 columns means unknown and must come back as no width. The 250 comes back
    // uncapped, since the limit of 100 belongs to choose_format.
    struct Row {
        unsigned short size_columns;
        std::optional<std::size_t> columns;
    };
    for (const Row& row : {Row{60, 60}, Row{250, 250}, Row{0, std::nullopt}}) {
        SCOPED_TRACE(row.size_columns);
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal, 0);
        // The other end can be opened only after grantpt and unlockpt have run on this one.
        ASSERT_EQ(grantpt(terminal), 0);
        ASSERT_EQ(unlockpt(terminal), 0);
        winsize size{};
        size.ws_row = 24;
        size.ws_col = row.size_columns;
        // Both ends share one window size, so what is set here is what a query on the other end
        // reads.
        ASSERT_EQ(ioctl(terminal, TIOCSWINSZ, &size), 0);
        std::FILE* other_end = std::fopen(ptsname(terminal), "w");
        ASSERT_NE(other_end, nullptr);
        const StreamFacts facts = cmdline::inspect_stream(other_end);
        std::fclose(other_end);
        close(terminal);
        EXPECT_TRUE(facts.is_terminal);
        EXPECT_TRUE(facts.accepts_styles);
        EXPECT_EQ(facts.columns, row.columns);
    }

    char buffer[16] = {};
    // A stream from fmemopen has no file descriptor, so there is nothing to ask about a terminal.
    // The buffer must outlive the stream, which may write to it on closing.
    std::FILE* memory = fmemopen(buffer, sizeof buffer, "w");
    ASSERT_NE(memory, nullptr);
    const StreamFacts facts = cmdline::inspect_stream(memory);
    std::fclose(memory);
    EXPECT_FALSE(facts.is_terminal);
    EXPECT_FALSE(facts.accepts_styles);
}
#endif

// Help texts arrive as an Error as well, so one path renders both. A command line that parses
// gives the marker "(parsed)", which fails a comparison with the expected text instead of
// dereferencing an empty optional.
std::string render(const Command& root, const std::vector<std::string_view>& argv, cmdline::TextFormat format) {
    std::optional<cmdline::Error> error = parse_error(root, argv);
    return error ? cmdline::render_for_stream(*error, root, format) : "(parsed)";
}

TEST(CmdlineTerminal, DefaultFormatKeepsEveryByte) {
    const Command root = tool_tree();
    for (const std::vector<std::string_view>& argv :
         std::vector<std::vector<std::string_view>>{{"tool", "--help"},
                                                    {"tool", "sned"},
                                                    {"tool", "send", "x", "-t", "x"},
                                                    {"tool", "queue"},
                                                    {"tool", "-V"}}) {
        SCOPED_TRACE(joined(argv));
        // The right-hand side dereferences the optional unchecked, so a command line added to this
        // list must end in an error or a help text.
        EXPECT_EQ(render(root, argv, {}), parse_error(root, argv)->render());
    }
}

// EXPECT_PRED2 needs a callable of two arguments, and prints both when it fails.
bool starts_with(const std::string& text, const std::string& start) { return text.starts_with(start); }

// Bold red marks the error label, yellow the offending word, green the tip and its proposal, and
// bold underline a heading. The quotes stay outside the styled part, and each style is closed by a
// reset.
TEST(CmdlineTerminal, StyledErrors) {
    const Command root = tool_tree();
    const cmdline::TextFormat styled{100, true};
    EXPECT_EQ(render(root, {"tool", "sned"}, styled),
              "\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand '\x1b[33msned\x1b[0m'\n"
              "\n  \x1b[32mtip:\x1b[0m a similar subcommand exists: '\x1b[32msend\x1b[0m'\n"
              "\n\x1b[1m\x1b[4mUsage:\x1b[0m tool [OPTIONS] [COMMAND]\n\nFor more information, try '--help'.\n");
    // The value itself may hold a quote.
    EXPECT_PRED2(starts_with, render(root, {"tool", "send", "x", "--timeout", "it's"}, styled),
                 "\x1b[1m\x1b[31merror:\x1b[0m invalid value '\x1b[33mit's\x1b[0m' for '--timeout <MS>': ");
    EXPECT_PRED2(
        starts_with, render(root, {"tool", "send", "x", "--bogus"}, styled),
        "\x1b[1m\x1b[31merror:\x1b[0m unexpected argument '\x1b[33m--bogus\x1b[0m' found\n\n  \x1b[32mtip:\x1b[0m "
        "to pass '--bogus' as a value, use '\x1b[32m-- --bogus\x1b[0m'\n");
    // A control character in the word is shown escaped, styled or not.
    EXPECT_PRED2(starts_with, render(root, {"tool", "\x1b[2J"}, styled),
                 "\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand '\x1b[33m\\u{1b}[2J\x1b[0m'\n");
    // An empty word is quoted without a style around nothing.
    EXPECT_PRED2(starts_with, render(root, {"tool", ""}, styled),
                 "\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand ''\n");
}

TEST(CmdlineTerminal, HelpWrapsAtTheWidthAndStylesHeadings) {
    const Command root = tool_tree();
    const std::string help = render(root, {"tool", "send", "--help"}, {60, true});
    EXPECT_NE(help.find("\x1b[1m\x1b[4mUsage:\x1b[0m tool send [OPTIONS] <TARGET> [FROM]\n"), std::string::npos)
        << help;
    EXPECT_NE(help.find("\n\x1b[1m\x1b[4mArguments:\x1b[0m\n"), std::string::npos) << help;
    EXPECT_NE(help.find("\n\x1b[1m\x1b[4mOptions:\x1b[0m\n"), std::string::npos) << help;
    std::size_t start = 0;
    // Lines that begin with an escape sequence are skipped: its bytes count in the length but take
    // no column on the screen.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        if (help.compare(start, 2, "\x1b[") != 0) {
            EXPECT_LE(end - start, 60u) << help.substr(start, end - start);
        }
    // Plain at 60 columns: the same words as at 100, wrapped sooner.
    const std::string plain = render(root, {"tool", "help", "send"}, {60, false});
    EXPECT_EQ(plain.find('\x1b'), std::string::npos);
    // Differing from the default rendering shows that the width had an effect.
    EXPECT_NE(plain, parse_error(root, {"tool", "help", "send"})->render());
    // The help column starts after 22 characters. The first line ends at 58, and " answer," would
    // take it to 66, past the limit of 60, so it wraps and continues under the same column.
    EXPECT_NE(plain.find("  -t, --timeout <MS>  How long to wait for the receiver to\n"
                         "                      answer, in whole milliseconds\n"
                         "                      [default: 500]\n"),
              std::string::npos)
        << plain;
}

}  // namespace
}  // namespace cmdline_test
