// SPDX-License-Identifier: MIT
// The public API as a user meets it: declaration texts that cannot dangle, setters on
// temporaries, taking a value out as the wrong type without an exception, and the program
// name in the usage of every error.

#include "cmdline_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::Error;
using cmdline::ErrorKind;
using cmdline::Matches;
using cmdline::StaticText;

// Literals and static arrays are declaration texts; strings, views and pointers are not, so
// no declaration can keep a view of a string that is gone.
static constexpr char static_name[] = "static";
static_assert(StaticText(static_name).view() == "static");
static_assert(StaticText("literal").view() == "literal");
static_assert(!std::is_convertible_v<std::string, StaticText>);
static_assert(!std::is_convertible_v<std::string_view, StaticText>);
static_assert(!std::is_convertible_v<const char*, StaticText>);
static_assert(!std::is_constructible_v<StaticText, std::string>);
static_assert(!std::is_constructible_v<StaticText, std::string_view>);
static_assert(!std::is_constructible_v<Arg, std::string>);
static_assert(!std::is_constructible_v<Command, std::string>);
template <class Text>
concept HelpText = requires(Arg arg, Text text) {
    arg.help(text);
};
template <class Text>
concept AboutText = requires(Command command, Text text) {
    command.about(text);
};
template <class Text>
concept AliasText = requires(Command command, Text text) {
    command.hidden_alias(text);
};
static_assert(HelpText<const char (&)[5]> && !HelpText<std::string> && !HelpText<std::string_view>);
static_assert(AboutText<const char (&)[5]> && !AboutText<std::string> && !AboutText<const std::string&>);
static_assert(AliasText<const char (&)[5]> && !AliasText<std::string> && !AliasText<char*>);
// A view over static storage is a declaration text when the caller says so.
static_assert(cmdline::static_text(std::string_view(static_name, 3)).view() == "sta");

// On a temporary, a setter yields the temporary itself to move on; on a named one, itself.
static_assert(std::is_same_v<decltype(Command("x").about("y")), Command&&>);
static_assert(std::is_same_v<decltype(std::declval<Command&>().about("y")), Command&>);
static_assert(std::is_same_v<decltype(Arg("x").flag()), Arg&&>);
static_assert(std::is_same_v<decltype(Error(ErrorKind::InvalidValue, "x").with_tip("y")), Error&&>);
// Only supported types can be taken out (others fail to compile with a message of their own).
static_assert(
    cmdline::MatchValue<
        std::
            uint32_t> && cmdline::MatchValue<std::int8_t> && cmdline::MatchValue<double> && !cmdline::MatchValue<float> && !cmdline::MatchValue<char> && !cmdline::MatchValue<const char*>);

TEST(CmdlineApi, TreeOfTemporaries) {
    const Command root = Command("app")
                             .about("An app")
                             .subcommand(Command("list")
                                             .about("List them")
                                             .hidden_alias("ls")
                                             .arg(Arg("all").long_name("all").short_name('a').flag()))
                             .subcommand(Command("show").arg(Arg("id").required()));
    EXPECT_EQ(outcome(root, {"app", "ls", "-a"}), "list: all=true");
    EXPECT_EQ(outcome(root, {"app", "show", "7"}), "show: id=7");
}

TEST(CmdlineApi, WrongTypeWithoutException) {
    const Command root = tool_tree();
    const std::vector<std::string_view> argv{"tool", "send", "bob"};
    auto parsed = cmdline::parse(root, argv);
    auto send = std::get<Matches>(parsed).remove_subcommand().value().second;

    EXPECT_EQ(send.value_type("timeout"), std::optional(ValueType::U64));
    const cmdline::Removed<std::string> wrong = send.try_remove_one<std::string>("timeout");
    EXPECT_EQ(wrong.value, std::nullopt);
    EXPECT_EQ(wrong.mismatch, std::optional(ValueType::U64));
    // The value stays recorded, to be taken as its own type.
    const cmdline::Removed<std::uint64_t> right = send.try_remove_one<std::uint64_t>("timeout");
    EXPECT_EQ(right.value, std::optional<std::uint64_t>(500));
    EXPECT_EQ(right.mismatch, std::nullopt);
    // Absent: neither a value nor a mismatch.
    const cmdline::Removed<std::uint64_t> gone = send.try_remove_one<std::uint64_t>("timeout");
    EXPECT_EQ(gone.value, std::nullopt);
    EXPECT_EQ(gone.mismatch, std::nullopt);
    EXPECT_EQ(send.value_type("timeout"), std::nullopt);
}

// The program is named after argv[0] in every usage line, whoever gives the error its usage: the
// parser's usage stays as it is, and an error of the program's own is named the same way.
TEST(CmdlineApi, OneProgramNameInEveryUsage) {
    const Command root = tool_tree();
    const std::vector<std::string_view> argv{"/usr/bin/app", "send"};
    auto parsed = cmdline::parse(root, argv);
    Error& error = std::get<Error>(parsed);
    const std::optional<std::string> parser_usage = error.usage();
    EXPECT_EQ(parser_usage, std::optional<std::string>("Usage: app send [OPTIONS] <TARGET> [FROM]"));
    EXPECT_EQ(error.with_root_usage(root).usage(), parser_usage);
    EXPECT_EQ(error.with_root_usage(root, argv).usage(), parser_usage);

    EXPECT_EQ(Error(ErrorKind::InvalidValue, "own").with_root_usage(root, argv).usage(),
              std::optional<std::string>("Usage: app [OPTIONS] [COMMAND]"));
    // Without an argument vector, the root command names the program; so it does when argv[0]
    // has no usable name.
    EXPECT_EQ(Error(ErrorKind::InvalidValue, "own").with_root_usage(root).usage(),
              std::optional<std::string>("Usage: tool [OPTIONS] [COMMAND]"));
    const std::vector<std::string_view> nameless{"", "send"};
    EXPECT_EQ(Error(ErrorKind::InvalidValue, "own").with_root_usage(root, nameless).usage(),
              std::optional<std::string>("Usage: tool [OPTIONS] [COMMAND]"));

    // Help and version displays carry their text and get no usage.
    const std::vector<std::string_view> help{"app", "--help"};
    auto shown = cmdline::parse(root, help);
    EXPECT_EQ(std::get<Error>(shown).with_root_usage(root).usage(), std::nullopt);
}

}  // namespace
}  // namespace cmdline_test
