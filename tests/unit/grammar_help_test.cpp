// SPDX-License-Identifier: MIT
// Every way of asking for help reaching the same text, and the parse entry: what element 0 is,
// what an empty command line gives. The help texts themselves, whole, are golden files
// (tests/shell/golden/help).

#include <kiv/cli.hpp>
#include <kiv/render.hpp>
#include <kiv/version.hpp>

#include <cmdline/error.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using cmdline::ErrorKind;

// The failure of a command line that must not parse.
cmdline::Error failure_of(std::initializer_list<std::string_view> argv) {
    kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(argv);
    if (result) {
        ADD_FAILURE() << "parsed as " << (result.value().command ? kiv::render(*result.value().command) : "None");
        return cmdline::Error(ErrorKind::MissingSubcommand, "parsed unexpectedly");
    }
    return std::move(result).error();
}

std::string describe(const std::vector<std::string_view>& argv) {
    if (argv.empty()) return "(empty argument vector)";
    std::string line;
    for (std::string_view word : argv) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

// The help of the command the words name, as "--help" after them shows it.
std::string help_of(std::initializer_list<std::string_view> words) {
    std::vector<std::string_view> argv{"kiv"};
    argv.insert(argv.end(), words.begin(), words.end());
    argv.push_back("--help");
    const kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(argv);
    if (!result) return result.error().render();
    ADD_FAILURE() << describe(argv) << " parsed";
    return {};
}

struct HelpRequest {
    std::vector<std::string_view> argv;
    ErrorKind kind;
    std::string text;
};

TEST(GrammarHelp, EveryWayOfAskingShowsTheWholeHelpText) {
    const std::string root_help = help_of({});
    const std::string poll_help = help_of({"poll"});
    const std::string live_help = help_of({"live"});
    const std::string live_start_help = help_of({"live", "start"});
    EXPECT_TRUE(root_help.starts_with("Carrier kiv messaging for Claude Code\n\nUsage: kiv [COMMAND]\n"))
        << root_help;
    EXPECT_TRUE(live_start_help.starts_with("Start a live agent\n\nUsage: kiv live start [OPTIONS] <ID>\n"))
        << live_start_help;
    const std::vector<HelpRequest> help_requests = {
        // Asked for: shown on stdout, exit status 0.
        {{"kiv", "-h"}, ErrorKind::DisplayHelp, root_help},
        {{"kiv", "help"}, ErrorKind::DisplayHelp, root_help},
        {{"kiv", "help", "poll"}, ErrorKind::DisplayHelp, poll_help},
        {{"kiv", "help", "live"}, ErrorKind::DisplayHelp, live_help},
        {{"kiv", "live", "help"}, ErrorKind::DisplayHelp, live_help},
        {{"kiv", "live", "help", "start"}, ErrorKind::DisplayHelp, live_start_help},
        {{"kiv", "help", "live", "start"}, ErrorKind::DisplayHelp, live_start_help},
        // After "help", "help", "-h" and "--help" repeat the request; the other words name commands.
        {{"kiv", "help", "live", "-h", "start"}, ErrorKind::DisplayHelp, live_start_help},
        {{"kiv", "help", "help", "live"}, ErrorKind::DisplayHelp, live_help},
        {{"kiv", "live", "help", "--help", "start"}, ErrorKind::DisplayHelp, live_start_help},
        // Given nothing: the same help, as an error (stderr, exit status 2).
        {{"kiv"}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, root_help},
        {{}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, root_help},
        {{"kiv", "--"}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, root_help},
        {{"kiv", "live"}, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, live_help},
    };
    for (const HelpRequest& request : help_requests) {
        SCOPED_TRACE(describe(request.argv));
        kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(request.argv);
        ASSERT_FALSE(result.has_value());
        const cmdline::Error& error = result.error();
        EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(request.kind));
        EXPECT_EQ(error.render(), request.text);
        const bool asked = request.kind == ErrorKind::DisplayHelp;
        EXPECT_EQ(error.exit_code(), asked ? 0 : 2);
        EXPECT_EQ(error.use_stderr(), !asked);
    }
}

TEST(GrammarHelp, VersionOnlyOnTheRoot) {
    const cmdline::Error version = failure_of({"kiv", "--version"});
    EXPECT_EQ(cmdline::to_string(version.kind()), cmdline::to_string(ErrorKind::DisplayVersion));
    EXPECT_EQ(version.render(), "kiv " + std::string(kiv::version) + "\n");
    EXPECT_EQ(version.exit_code(), 0);
    EXPECT_EQ(failure_of({"kiv", "-V"}).render(), "kiv " + std::string(kiv::version) + "\n");
    EXPECT_EQ(failure_of({"kiv", "poll", "myid", "--version"}).kind(), ErrorKind::UnknownArgument);
}

// Element 0 names the program and is never parsed, whatever it spells.
TEST(GrammarEntry, ElementZeroIsNeverACommand) {
    const cmdline::Error error = failure_of({"setup", "x"});
    EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(ErrorKind::InvalidSubcommand));
    EXPECT_NE(error.render().find("'x'"), std::string::npos) << error.render();

    const cmdline::Error unknown = failure_of({"kiv", "foobar"});
    EXPECT_EQ(cmdline::to_string(unknown.kind()), cmdline::to_string(ErrorKind::InvalidSubcommand));
    EXPECT_EQ(unknown.exit_code(), 2);
}

TEST(GrammarEntry, UsageNamesTheProgramByTheLastComponentOfElementZero) {
    const cmdline::Error error = failure_of({"/opt/tools/kivx", "setup"});
    EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(ErrorKind::MissingRequiredArgument));
    EXPECT_NE(error.render().find("Usage: kivx setup <ID> [MODE]"), std::string::npos) << error.render();
}

// A hidden command's required positionals are required as a visible command's are: shown as
// <NAME> in its usage, and a line that omits one is refused by the parser.
TEST(GrammarEntry, HiddenCommandsRequireTheirRequiredPositionals) {
    struct Row {
        std::initializer_list<std::string_view> argv;
        std::string_view missing;
        std::string_view usage;
    };
    const Row rows[] = {
        {{"kiv", "reply"}, "<SENDER>", "Usage: kiv reply <SENDER> [MY_ID]"},
        {{"kiv", "signoff"}, "<ID>", "Usage: kiv signoff <ID> [HAS_PSYCHE]"},
        {{"kiv", "_echo-commune", "abc-123-uuid", "selfid"},
         "<PSYCHE_ID>",
         "Usage: kiv _echo-commune <SESSION_UUID> <SELF_ID> <PSYCHE_ID>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.argv));
        const cmdline::Error error = failure_of(row.argv);
        EXPECT_EQ(error.message(),
                  "the following required argument was not provided: " + std::string(row.missing));
        EXPECT_EQ(error.usage(), std::string(row.usage));
    }
}

// Hidden commands and aliases are neither listed nor offered as a correction.
TEST(GrammarEntry, SuggestsOnlyListedCommands) {
    const cmdline::Error visible = failure_of({"kiv", "sned", "x"});
    EXPECT_NE(visible.render().find("'send'"), std::string::npos) << visible.render();
    for (const std::string_view near_hidden : {"stahs", "replyy", "delivr", "hook-chek", "_echo-comune"}) {
        SCOPED_TRACE(near_hidden);
        const cmdline::Error error = failure_of({"kiv", near_hidden});
        EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(ErrorKind::InvalidSubcommand));
        for (const std::string_view hidden :
             {"'stash'", "'reply'", "'deliver'", "'hook-check'", "'_echo-commune'"})
            EXPECT_EQ(error.render().find(hidden), std::string::npos) << error.render();
    }
}

// Every word after "help" that is no help request must name a command, at every level.
TEST(GrammarHelp, WordsAfterHelpThatNameNoCommandAreRefused) {
    for (const std::initializer_list<std::string_view> argv :
         {std::initializer_list<std::string_view>{"kiv", "help", "foobar"},
          {"kiv", "help", "help", "foobar"},
          {"kiv", "live", "help", "help", "foobar"},
          {"kiv", "help", "live", "-h", "foobar"},
          {"kiv", "help", "live", "start", "foobar"}}) {
        SCOPED_TRACE(describe(argv));
        const cmdline::Error error = failure_of(argv);
        EXPECT_EQ(cmdline::to_string(error.kind()), cmdline::to_string(ErrorKind::InvalidSubcommand));
        EXPECT_EQ(error.message(), "unrecognized subcommand 'foobar'");
        EXPECT_EQ(error.exit_code(), 2);
    }
}

// The tips of a failure: "--" only where a positional could still take the word, and a similar
// name only where it means something, the built-in help among the names.
TEST(GrammarEntry, TipsThatCanWork) {
    struct Row {
        std::vector<std::string_view> argv;
        std::string_view tip;  // empty: no tip
    };
    const std::vector<Row> rows = {
        {{"kiv", "whoami", "-x"}, ""},
        {{"kiv", "-x"}, ""},
        {{"kiv", "live", "-V"}, ""},
        {{"kiv", "live", "list", "--all=1"}, ""},
        {{"kiv", "send", "-x"}, "to pass '-x' as a value, use '-- -x'"},
        {{"kiv", "h"}, ""},
        {{"kiv", "-"}, ""},
        {{"kiv", "live", "-"}, ""},
        {{"kiv", "hlp"}, "a similar subcommand exists: 'help'"},
        {{"kiv", "live", "hlp"}, "a similar subcommand exists: 'help'"},
        {{"kiv", "wh"}, "a similar subcommand exists: 'whoami'"},
        {{"kiv", "pol", "myid"}, "a similar subcommand exists: 'poll'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.argv));
        const kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(row.argv);
        ASSERT_FALSE(result.has_value());
        const std::vector<std::string> expected =
            row.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.tip)};
        EXPECT_EQ(result.error().tips(), expected) << result.error().render();
    }
}

// A lone "+" is named for what it is, not as nothing.
TEST(GrammarEntry, LonePlusIsNoNumber) {
    const cmdline::Error error = failure_of({"kiv", "poll", "a", "--timeout", "+"});
    EXPECT_EQ(
        error.message(),
        "invalid value '+' for '--timeout <TIMEOUT>': expected an unsigned integer, found '+' without digits");
}

}  // namespace
