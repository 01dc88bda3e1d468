// SPDX-License-Identifier: MIT
// Extraction guards the agreement between the grammar and the model: its failures, the parse
// entry's completion of them, and the programming-error path of a mistyped take.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include <cmdline/parse.hpp>
#include <cmdline/typed_fill.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <variant>

namespace {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ErrorKind;
using cmdline::Matches;
using cmdline::ValueType;

// The Matches of `argv` against a tree of the test's own that differs from kiv's where the
// case needs it: the extraction must cope with any Matches it is handed.
Matches parse_or_die(const Command& tree, std::initializer_list<std::string_view> argv) {
    auto parsed = cmdline::parse(tree, std::span<const std::string_view>(argv.begin(), argv.size()));
    // ADD_FAILURE only records the rendering. The std::get below then throws bad_variant_access,
    // which ends the test with the parser's error already reported.
    if (auto* error = std::get_if<cmdline::Error>(&parsed)) ADD_FAILURE() << error->render();
    return std::get<Matches>(std::move(parsed));
}

// A root "kiv" whose only subcommand is `sub`.
Command root_with(Command sub) {
    Command root("kiv");
    root.subcommand(std::move(sub));
    return root;
}

// The top-level set on its own, where a command must be chosen.
std::optional<cmdline::Error> fill_commands(Matches& matches) {
    // The filled set is discarded, since only the error matters; an empty optional means that
    // filling succeeded. Going round Cli::from_matches is deliberate: that call accepts a missing
    // or unknown top-level command and leaves `command` empty, while fill_set reports it.
    kiv::Commands commands;
    return cmdline::fill_set(matches, commands);
}

// A tree whose "setup" lacks the `mode` argument that the model needs.
Command tree_without_mode() {
    // With `mode` undeclared, the parser accepts `kiv setup x` without complaint, so the gap only
    // shows when the model asks for the argument.
    Command setup("setup");
    setup.arg(Arg("id").required());
    return root_with(std::move(setup));
}

TEST(Extraction, MissingArgumentFailsWithItsIdentifier) {
    const Command tree = tree_without_mode();
    Matches matches = parse_or_die(tree, {"kiv", "setup", "x"});
    const kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(matches);
    ASSERT_FALSE(cli.has_value());
    EXPECT_EQ(cli.error().kind(), ErrorKind::MissingRequiredArgument);
    EXPECT_EQ(cli.error().message(), "the following required argument was not provided: mode");
}

TEST(Extraction, SubcommandMissingOrUnknown) {
    // A default-constructed Matches stands for a line on which no subcommand was chosen.
    Matches none;
    const std::optional<cmdline::Error> missing = fill_commands(none);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->kind(), ErrorKind::MissingSubcommand);
    EXPECT_EQ(missing->message(), "a subcommand is required but one was not provided");

    // This `live` declares no subcommands, so the parser lets `kiv live` through and the missing
    // choice is left for extraction to find. Unlike a missing top-level command, it is an error
    // through from_matches too.
    const Command live_alone = root_with(Command("live"));
    Matches live_without_subcommand = parse_or_die(live_alone, {"kiv", "live"});
    const kiv::Result<kiv::Cli> live = kiv::Cli::from_matches(live_without_subcommand);
    ASSERT_FALSE(live.has_value());
    EXPECT_EQ(live.error().kind(), ErrorKind::MissingSubcommand);

    // Here the tree knows `foobar` below `live` but the model does not, so the parser succeeds and
    // extraction must reject the name.
    const Command live_foobar = root_with(Command("live").subcommand(Command("foobar")));
    Matches under_live = parse_or_die(live_foobar, {"kiv", "live", "foobar"});
    const kiv::Result<kiv::Cli> unknown_live = kiv::Cli::from_matches(under_live);
    ASSERT_FALSE(unknown_live.has_value());
    EXPECT_EQ(unknown_live.error().kind(), ErrorKind::InvalidSubcommand);
    EXPECT_EQ(unknown_live.error().message(), "the subcommand 'foobar' wasn't recognized");

    // The same unknown name directly under the root goes through fill_commands, because
    // from_matches would return a Cli without a command instead of this error.
    const Command foobar_tree = root_with(Command("foobar"));
    Matches foobar = parse_or_die(foobar_tree, {"kiv", "foobar"});
    const std::optional<cmdline::Error> unknown = fill_commands(foobar);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->kind(), ErrorKind::InvalidSubcommand);
    EXPECT_EQ(unknown->message(), "the subcommand 'foobar' wasn't recognized");

    // A live name is no top-level command.
    const Command start_tree = root_with(Command("start"));
    // The tree declares `start` at the top, so the parser accepts it; the model knows that name
    // only below `live`, and the lookup must not reach across levels.
    Matches start = parse_or_die(start_tree, {"kiv", "start"});
    EXPECT_EQ(fill_commands(start)->message(), "the subcommand 'start' wasn't recognized");
}

TEST(Extraction, CliWithoutKnownSubcommandHasNoCommand) {
    Matches none;
    // An absent command is a valid result, not an error: the Result holds a Cli whose `command` is
    // empty.
    ASSERT_TRUE(kiv::Cli::from_matches(none).has_value());
    EXPECT_FALSE(kiv::Cli::from_matches(none).value().command.has_value());

    // A name the model does not know is treated like no name at all at this level, so the caller
    // sees an empty `command` and no error.
    const Command tree = root_with(Command("foobar"));
    Matches foobar = parse_or_die(tree, {"kiv", "foobar"});
    const kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(foobar);
    ASSERT_TRUE(cli.has_value());
    EXPECT_FALSE(cli.value().command.has_value());
}

TEST(Extraction, AbsentOptionalsAndListsAreEmpty) {
    // Only the required fields are declared: the optional path and the list stay empty.
    const Command tree =
        root_with(Command("new-alarm").arg(Arg("self_id").required()).arg(Arg("time_spec").required()));
    // The two words fill self_id and time_spec in order. The rendering below shows 600 in quotes
    // because time_spec is kept as text, while the undeclared message_file and message come out as
    // None and [].
    Matches alarm = parse_or_die(tree, {"kiv", "new-alarm", "myid", "600"});
    const kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(alarm);
    ASSERT_TRUE(cli.has_value());
    ASSERT_TRUE(cli.value().command.has_value());
    EXPECT_EQ(kiv::render(*cli.value().command),
              R"(NewAlarm { self_id: "myid", time_spec: "600", message_file: None, message: [] })");
}

TEST(Extraction, FirstFailingFieldEndsTheExtraction) {
    // Neither `id` nor `mode` is declared: the failure names the first field.
    const Command tree = root_with(Command("poll"));
    Matches poll = parse_or_die(tree, {"kiv", "poll"});
    EXPECT_EQ(kiv::Cli::from_matches(poll).error().message(),
              "the following required argument was not provided: id");
}

TEST(Extraction, MistypedTakeIsAProgrammingErrorNamingTheIdentifier) {
    // Each argument the model takes before `timeout` has to be declared here, or extraction could
    // stop at a missing one and never reach the mismatch. Only `timeout` departs from the model,
    // being declared as Text where a number is taken.
    const Command tree = root_with(Command("poll")
                                       .arg(Arg("id").required())
                                       .arg(Arg("mode"))
                                       .arg(Arg("setup").long_name("setup").flag())
                                       .arg(Arg("live").long_name("live").flag())
                                       .arg(Arg("psyche").long_name("psyche").flag())
                                       .arg(Arg("timeout").long_name("timeout").value_type(ValueType::Text)));
    // 500 would be a valid number, so what fails is the declared type and not the text given.
    Matches poll = parse_or_die(tree, {"kiv", "poll", "myid", "listen", "--timeout", "500"});
    try {
        (void)kiv::Cli::from_matches(poll);
        // Reached only if from_matches returned, whether with a value or an error: a mismatch
        // between grammar and model has to be thrown, not handed back as a Result that looks like
        // a user's mistake.
        FAIL() << "a mistyped take must not pass";
    } catch (const cmdline::TypeMismatch& mismatch) {
        EXPECT_EQ(mismatch.id(), "timeout");
        EXPECT_NE(std::string_view(mismatch.what()).find("'timeout'"), std::string_view::npos) << mismatch.what();
    }
}

TEST(Extraction, CompletedFailureReadsLikeAParserFailure) {
    // The error starts with just a kind and a message, as extraction produces it. with_root_usage
    // adds the usage line from the real tree, and render then prints the same layout as for a
    // parser's error.
    cmdline::Error error(ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
    error.with_root_usage(kiv::build_command());
    EXPECT_EQ(error.render(),
              "error: a subcommand is required but one was not provided\n"
              "\n"
              "Usage: kiv [COMMAND]\n"
              "\n"
              "For more information, try '--help'.\n");
    EXPECT_EQ(error.exit_code(), 2);
}

TEST(ParseEntry, AcceptsAnyRangeOfTexts) {
    const std::vector<std::string> owned{"kiv", "ring", "target"};
    const char* const raw[] = {"kiv", "ask", "target"};
    // One range holds std::string and the other plain C strings; both go to try_parse_args without
    // conversion by the caller.
    const auto from_vector = kiv::Cli::try_parse_args(owned);
    const auto from_array = kiv::Cli::try_parse_args(raw);
    ASSERT_TRUE(from_vector.has_value());
    ASSERT_TRUE(from_array.has_value());
    // The two lines differ in the name used, `ring` and `ask`, so equal values also show that the
    // alias leaves no trace in the result.
    EXPECT_EQ(from_vector.value(), from_array.value());
}

TEST(ParseEntry, NothingGivenShowsHelpAsAnError) {
    // An empty argument vector, without even a program name, must behave exactly like `kiv` alone.
    for (const auto& argv : {std::vector<std::string_view>{}, std::vector<std::string_view>{"kiv"}}) {
        const auto parsed = kiv::Cli::try_parse_args(std::span<const std::string_view>(argv));
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error().kind(), ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
        // The text is the help, yet the exit code is 2, so a script that forgot its arguments sees
        // a failure.
        EXPECT_EQ(parsed.error().exit_code(), 2);
        // Only the beginning is compared, so adding a command to the list further down does not
        // break this test.
        EXPECT_TRUE(parsed.error().render().starts_with(
            "Carrier kiv messaging for Claude Code\n\nUsage: kiv [COMMAND]\n"));
    }
}

TEST(ParseEntry, TakingTheValueOfAFailureNamesTheFailure) {
    const auto parsed = kiv::Cli::try_parse_args({"kiv", "foobar"});
    // value() on a failure throws BadResultAccess, and its what() must contain the parse error, so
    // that even an uncaught exception tells which word was wrong.
    try {
        (void)parsed.value();
        FAIL() << "value() of a failure must throw";
    } catch (const kiv::BadResultAccess& error) {
        EXPECT_NE(std::string_view(error.what()).find("unrecognized subcommand 'foobar'"), std::string_view::npos);
    }
}

}  // namespace
