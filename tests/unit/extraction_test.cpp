// SPDX-License-Identifier: MIT
// Extraction guards the agreement between the grammar and the model: its failures, the parse
// entry's completion of them, and the programming-error path of a mistyped take.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include "parse_with_tree.hpp"

#include <cmdline/parse.hpp>

#include "parse/matches_writer.hpp"  // Matches of a given shape, as the parser records them

#include <gtest/gtest.h>

#include <string_view>
#include <variant>

namespace {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ErrorKind;
using cmdline::Matches;
using cmdline::MatchesWriter;
using cmdline::ValueType;

Matches parse_or_die(const Command& tree, std::initializer_list<std::string_view> argv) {
    auto parsed = cmdline::parse(tree, std::span<const std::string_view>(argv.begin(), argv.size()));
    if (auto* error = std::get_if<cmdline::Error>(&parsed)) ADD_FAILURE() << error->render();
    return std::get<Matches>(std::move(parsed));
}

// A tree whose "setup" lacks the `mode` argument that the model needs.
Command tree_without_mode() {
    Command root("kiv");
    Command setup("setup");
    setup.arg(Arg("id").required());
    root.subcommand(std::move(setup));
    return root;
}

TEST(Extraction, MissingArgumentFailsWithItsIdentifier) {
    const Command tree = tree_without_mode();
    Matches matches = parse_or_die(tree, {"kiv", "setup", "x"});
    const kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(matches);
    ASSERT_FALSE(cli.has_value());
    EXPECT_EQ(cli.error().kind(), ErrorKind::MissingRequiredArgument);
    EXPECT_EQ(cli.error().message(), "the following required argument was not provided: mode");
}

// The parse entry gives an extraction failure the usage of the tree it parsed with: the usage
// line is that tree's, not one of a second tree built for the purpose.
TEST(Extraction, FailureTakesTheUsageOfTheTreeItParsedWith) {
    Command tree("probe");  // kiv's own tree would name "kiv" in the usage line
    Command setup("setup");
    setup.arg(Arg("other"));
    tree.subcommand(std::move(setup));
    const std::string_view argv[] = {"kiv", "setup"};
    const kiv::Result<kiv::Cli> cli = kiv::parse_with_tree(tree, argv);
    ASSERT_FALSE(cli.has_value());
    EXPECT_EQ(cli.error().message(), "the following required argument was not provided: id");
    EXPECT_EQ(cli.error().usage(), std::optional<std::string>("Usage: probe [COMMAND]"));
}

TEST(Extraction, SubcommandMissingOrUnknown) {
    Matches none;
    const kiv::Result<kiv::Commands> missing = kiv::Commands::from_matches(none);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind(), ErrorKind::MissingSubcommand);
    EXPECT_EQ(missing.error().message(), "a subcommand is required but one was not provided");

    Matches live_without_subcommand;
    const kiv::Result<kiv::LiveCommands> live = kiv::LiveCommands::from_matches(live_without_subcommand);
    ASSERT_FALSE(live.has_value());
    EXPECT_EQ(live.error().kind(), ErrorKind::MissingSubcommand);

    Matches foobar;
    MatchesWriter::set_subcommand(foobar, "foobar", Matches{});
    const kiv::Result<kiv::Commands> unknown = kiv::Commands::from_matches(foobar);
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().kind(), ErrorKind::InvalidSubcommand);
    EXPECT_EQ(unknown.error().message(), "the subcommand 'foobar' wasn't recognized");

    // A live name is no top-level command.
    Matches start;
    MatchesWriter::set_subcommand(start, "start", Matches{});
    EXPECT_EQ(kiv::Commands::from_matches(start).error().message(), "the subcommand 'start' wasn't recognized");
}

TEST(Extraction, CliWithoutKnownSubcommandHasNoCommand) {
    Matches none;
    ASSERT_TRUE(kiv::Cli::from_matches(none).has_value());
    EXPECT_FALSE(kiv::Cli::from_matches(none).value().command.has_value());

    Matches foobar;
    MatchesWriter::set_subcommand(foobar, "foobar", Matches{});
    const kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(foobar);
    ASSERT_TRUE(cli.has_value());
    EXPECT_FALSE(cli.value().command.has_value());
}

TEST(Extraction, AbsentOptionalsAndListsAreEmpty) {
    // Only the required fields are recorded: the optional path and the list stay empty.
    Matches alarm;
    MatchesWriter::record(alarm, "self_id", ValueType::Text, {"myid", 0});
    MatchesWriter::record(alarm, "time_spec", ValueType::Text, {"600", 0});
    Matches root;
    MatchesWriter::set_subcommand(root, "new-alarm", std::move(alarm));
    const kiv::Result<kiv::Commands> command = kiv::Commands::from_matches(root);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(kiv::render(command.value()),
              R"(NewAlarm { self_id: "myid", time_spec: "600", message_file: None, message: [] })");
}

TEST(Extraction, FirstFailingFieldEndsTheExtraction) {
    // Neither `id` nor `mode` is recorded: the failure names the first field.
    Matches root;
    MatchesWriter::set_subcommand(root, "poll", Matches{});
    EXPECT_EQ(kiv::Commands::from_matches(root).error().message(),
              "the following required argument was not provided: id");
}

TEST(Extraction, MistypedTakeIsAProgrammingErrorNamingTheIdentifier) {
    Matches poll;
    MatchesWriter::record(poll, "id", ValueType::Text, {"myid", 0});
    MatchesWriter::record(poll, "mode", ValueType::Text, {"listen", 0});
    MatchesWriter::record(poll, "setup", ValueType::Bool, {{}, 0});
    MatchesWriter::record(poll, "live", ValueType::Bool, {{}, 0});
    MatchesWriter::record(poll, "psyche", ValueType::Bool, {{}, 0});
    MatchesWriter::record(poll, "timeout", ValueType::Text, {"500", 0});  // declared with the wrong type
    Matches root;
    MatchesWriter::set_subcommand(root, "poll", std::move(poll));
    try {
        (void)kiv::Commands::from_matches(root);
        FAIL() << "a mistyped take must not pass";
    } catch (const cmdline::TypeMismatch& mismatch) {
        EXPECT_EQ(mismatch.id(), "timeout");
        EXPECT_NE(std::string_view(mismatch.what()).find("'timeout'"), std::string_view::npos) << mismatch.what();
    }
}

TEST(Extraction, CompletedFailureReadsLikeAParserFailure) {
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
    const auto from_vector = kiv::Cli::try_parse_args(owned);
    const auto from_array = kiv::Cli::try_parse_args(raw);
    ASSERT_TRUE(from_vector.has_value());
    ASSERT_TRUE(from_array.has_value());
    EXPECT_EQ(from_vector.value(), from_array.value());
}

TEST(ParseEntry, NothingGivenShowsHelpAsAnError) {
    for (const auto& argv : {std::vector<std::string_view>{}, std::vector<std::string_view>{"kiv"}}) {
        const auto parsed = kiv::Cli::try_parse_args(std::span<const std::string_view>(argv));
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error().kind(), ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
        EXPECT_EQ(parsed.error().exit_code(), 2);
        EXPECT_TRUE(parsed.error().render().starts_with(
            "Carrier kiv messaging for Claude Code\n\nUsage: kiv [COMMAND]\n"));
    }
}

TEST(ParseEntry, TakingTheValueOfAFailureNamesTheFailure) {
    const auto parsed = kiv::Cli::try_parse_args({"kiv", "foobar"});
    try {
        (void)parsed.value();
        FAIL() << "value() of a failure must throw";
    } catch (const kiv::BadResultAccess& error) {
        EXPECT_NE(std::string_view(error.what()).find("unrecognized subcommand 'foobar'"), std::string_view::npos);
    }
}

}  // namespace
