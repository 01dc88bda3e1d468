// SPDX-License-Identifier: MIT
// Help, usage and error texts of the engine's own small tree, as exact strings.

#include "cmdline_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::Error;
using cmdline::ErrorKind;

const Command& command_at(const Command& root, const std::vector<std::string_view>& path) {
    const Command* command = &root;
    for (std::size_t i = 1; i < path.size(); ++i) command = command->find_subcommand(path[i]);
    return *command;
}

TEST(CmdlineHelp, Usage) {
    struct Row {
        std::vector<std::string_view> path;
        std::string_view usage;
    };
    const std::vector<Row> rows = {
        {{"tool"}, "Usage: tool [OPTIONS] [COMMAND]"},
        {{"tool", "send"}, "Usage: tool send [OPTIONS] <TARGET> [FROM]"},
        {{"tool", "exec"}, "Usage: tool exec [OPTIONS] <SLOT> [CMD]..."},
        {{"tool", "secret"}, "Usage: tool secret"},
        {{"tool", "queue"}, "Usage: tool queue [OPTIONS] <COMMAND>"},
        {{"kit", "queue", "list"}, "Usage: kit queue list"},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.path));
        EXPECT_EQ(cmdline::render_usage(command_at(root, row.path), row.path), row.usage);
    }
}

// Hidden commands and aliases are left out; help, -h/--help and -V/--version come last.
TEST(CmdlineHelp, Root) {
    const Command root = tool_tree();
    const std::vector<std::string_view> path{"tool"};
    EXPECT_EQ(cmdline::render_help(root, path),
              "Moves small things around.\n"
              "\n"
              "Usage: tool [OPTIONS] [COMMAND]\n"
              "\n"
              "Commands:\n"
              "  send   Send a message\n"
              "  exec   Run a program in a slot\n"
              "  queue  Manage the queue\n"
              "  help   Print this message or the help of the given subcommand(s)\n"
              "\n"
              "Options:\n"
              "  -q, --quiet    Print less\n"
              "  -h, --help     Print help\n"
              "  -V, --version  Print version\n");
}

// Defaults are shown, and a help text that would pass column 100 wraps under its column: the
// first line of --out ends exactly at column 100, and "[default: 500]" moves down whole.
TEST(CmdlineHelp, SubcommandWithArguments) {
    const Command root = tool_tree();
    const std::vector<std::string_view> path{"tool", "send"};
    EXPECT_EQ(
        cmdline::render_help(command_at(root, path), path),
        "Send a message\n"
        "\n"
        "Usage: tool send [OPTIONS] <TARGET> [FROM]\n"
        "\n"
        "Arguments:\n"
        "  <TARGET>  Who receives it\n"
        "  [FROM]    Who sends it [default: me]\n"
        "\n"
        "Options:\n"
        "  -t, --timeout <MS>  How long to wait for the receiver to answer, in whole milliseconds\n"
        "                      [default: 500]\n"
        "  -n, --name <NAME>   A name for the message\n"
        "      --out <FILE>    Where to write the receipt; the receipt file is created when it is missing and\n"
        "                      replaced when it exists, and its directory must already exist\n"
        "      --dry-run       Only show what would be sent\n"
        "  -h, --help          Print help\n");
}

// The long description replaces the about line; a short-only option and a default without
// a help text; no -V below the root.
TEST(CmdlineHelp, LongAboutTrailingAndShortOnly) {
    const Command root = tool_tree();
    const std::vector<std::string_view> path{"tool", "exec"};
    EXPECT_EQ(cmdline::render_help(command_at(root, path), path),
              "Run a program in a slot.\n"
              "\n"
              "The slot stays taken until the program ends.\n"
              "\n"
              "Usage: tool exec [OPTIONS] <SLOT> [CMD]...\n"
              "\n"
              "Arguments:\n"
              "  <SLOT>    Slot to run in\n"
              "  [CMD]...  Program and its arguments\n"
              "\n"
              "Options:\n"
              "  -k, --keep  Keep the slot when the program ends\n"
              "  -m <MODE>   [default: fast]\n"
              "  -h, --help  Print help\n");
}

TEST(CmdlineHelp, GroupAndBareCommands) {
    const Command root = tool_tree();
    const std::vector<std::string_view> queue{"tool", "queue"};
    EXPECT_EQ(cmdline::render_help(command_at(root, queue), queue),
              "Manage the queue\n"
              "\n"
              "Usage: tool queue [OPTIONS] <COMMAND>\n"
              "\n"
              "Commands:\n"
              "  list   List queued messages\n"
              "  purge  Drop every queued message\n"
              "  help   Print this message or the help of the given subcommand(s)\n"
              "\n"
              "Options:\n"
              "  -f, --force  Do not ask first\n"
              "  -h, --help   Print help\n");

    const Command bare("bare");
    const std::vector<std::string_view> bare_path{"bare"};
    EXPECT_EQ(cmdline::render_help(bare, bare_path),
              "Usage: bare\n"
              "\n"
              "Options:\n"
              "  -h, --help  Print help\n");
}

// An empty line of an argument's help stays empty where the help is indented (no line of help
// ends in a space), and a flag shows no default, even one the builder gave it.
TEST(CmdlineHelp, ArgumentHelpBlankLinesAndFlagDefaults) {
    Command command("para");
    command.arg(Arg("mode").long_name("mode").value_name("MODE").default_value("fast").help("How.\n\nWhy."))
        .arg(Arg("all").long_name("all").flag().default_value("true").help("Every one"));
    const std::vector<std::string_view> path{"para"};
    EXPECT_EQ(cmdline::render_help(command, path),
              "Usage: para [OPTIONS]\n"
              "\n"
              "Options:\n"
              "      --mode <MODE>  How.\n"
              "\n"
              "                     Why. [default: fast]\n"
              "      --all          Every one\n"
              "  -h, --help         Print help\n");
}

// Each paragraph of a long description wraps on its own: one that fits in a hundred columns
// stays on one line however long the paragraph before it was.
TEST(CmdlineHelp, LongAboutParagraphsWrapOnTheirOwn) {
    Command command("para");
    command.long_about(
        "Parses things.\n\nA second paragraph, long enough to show where its lines break, that fits in one "
        "hundred columns.");
    const std::vector<std::string_view> path{"para"};
    EXPECT_EQ(cmdline::render_help(command, path),
              "Parses things.\n"
              "\n"
              "A second paragraph, long enough to show where its lines break, that fits in one hundred columns.\n"
              "\n"
              "Usage: para\n"
              "\n"
              "Options:\n"
              "  -h, --help  Print help\n");
}

TEST(CmdlineError, RenderWithTip) {
    const auto error = parse_error(tool_tree(), {"tool", "send", "bob", "-x"});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->render(),
              "error: unexpected argument '-x' found\n"
              "\n"
              "  tip: to pass '-x' as a value, use '-- -x'\n"
              "\n"
              "Usage: tool send [OPTIONS] <TARGET> [FROM]\n"
              "\n"
              "For more information, try '--help'.\n");
    EXPECT_EQ(error->exit_code(), 2);
    EXPECT_TRUE(error->use_stderr());
}

TEST(CmdlineError, RenderWithoutTip) {
    const auto error = parse_error(tool_tree(), {"/usr/bin/kit", "help", "nosuch"});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->render(),
              "error: unrecognized subcommand 'nosuch'\n"
              "\n"
              "Usage: kit [OPTIONS] [COMMAND]\n"
              "\n"
              "For more information, try '--help'.\n");
}

// An error made outside the parser reads like one of its own once given the usage of the root.
TEST(CmdlineError, WithRootUsage) {
    Error error(ErrorKind::InvalidValue, "invalid value 'x' for '<ID>'");
    EXPECT_EQ(error.render(), "error: invalid value 'x' for '<ID>'\n");
    EXPECT_FALSE(error.usage().has_value());

    error.with_tip("first").with_tip("second").with_root_usage(tool_tree());
    EXPECT_EQ(error.usage(), std::optional<std::string>("Usage: tool [OPTIONS] [COMMAND]"));
    EXPECT_EQ(error.render(),
              "error: invalid value 'x' for '<ID>'\n"
              "\n"
              "  tip: first\n"
              "\n"
              "  tip: second\n"
              "\n"
              "Usage: tool [OPTIONS] [COMMAND]\n"
              "\n"
              "For more information, try '--help'.\n");
    EXPECT_EQ(error.exit_code(), 2);
}

// Only help and version displays that were asked for succeed; every other kind is a failure
// reported on stderr, and the texts of the displays are shown as they are.
TEST(CmdlineError, Kinds) {
    struct Row {
        ErrorKind kind;
        std::string_view name;
        int exit_code;
    };
    const std::vector<Row> rows = {
        {ErrorKind::DisplayHelp, "display help", 0},
        {ErrorKind::DisplayVersion, "display version", 0},
        {ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand, "display help on missing argument or subcommand", 2},
        {ErrorKind::UnknownArgument, "unknown argument", 2},
        {ErrorKind::InvalidSubcommand, "invalid subcommand", 2},
        {ErrorKind::InvalidValue, "invalid value", 2},
        {ErrorKind::InvalidUtf8, "invalid UTF-8", 2},
        {ErrorKind::NoValue, "no value", 2},
        {ErrorKind::UnexpectedValue, "unexpected value", 2},
        {ErrorKind::ArgumentConflict, "argument conflict", 2},
        {ErrorKind::MissingRequiredArgument, "missing required argument", 2},
        {ErrorKind::MissingSubcommand, "missing subcommand", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cmdline::to_string(row.kind), row.name);
        const Error error(row.kind, "text");
        EXPECT_EQ(error.exit_code(), row.exit_code);
        EXPECT_EQ(error.use_stderr(), row.exit_code != 0);
        const bool display = row.kind == ErrorKind::DisplayHelp || row.kind == ErrorKind::DisplayVersion
                             || row.kind == ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand;
        EXPECT_EQ(error.render(), display ? "text" : "error: text\n");
    }
}

}  // namespace
}  // namespace cmdline_test
