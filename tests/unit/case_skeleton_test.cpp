// SPDX-License-Identifier: MIT
// The failure messages of the case skeleton, exactly as the suite's report shows them.

#include "case_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using cli_parse::CaseFailure;
using kiv::Commands;
using kiv::LiveCommands;

// The message with which `step` ends its case; fails the test when the step passes.
std::string failure_of(const std::function<void()>& step) {
    // Only CaseFailure is caught; any other exception leaves this function and fails the calling
    // test through the harness.
    try {
        step();
    } catch (const CaseFailure& failure) {
        // A failure must also carry a source line. The check is not fatal, so the message is still
        // returned for comparison.
        EXPECT_GT(failure.where.line, 0);
        return failure.message;
    }
    // Reached only when the step returned normally. ADD_FAILURE does not stop the test, so an
    // empty text goes back to the caller.
    ADD_FAILURE() << "the step passed";
    return {};
}

TEST(CaseSkeleton, WrongVariantShowsTheRenderingOfWhatWasParsed) {
    // The message is the given prefix followed directly by the rendering, which for a command
    // without fields is the bare name.
    EXPECT_EQ(failure_of([] { EXPECT_VARIANT(Commands::Send, "expected Send, got ", "kiv", "whoami"); }),
              "expected Send, got Whoami");
    EXPECT_EQ(
        failure_of(
            [] { EXPECT_VARIANT(Commands::Ring, "expected Ring (via ask alias), got ", "kiv", "send", "t"); }),
        R"(expected Ring (via ask alias), got Send { target: "t", from: None, reply_to: None, deferred: false })");
    // Both levels match in one step: another live subcommand fails with the whole command.
    EXPECT_EQ(failure_of([] {
                  EXPECT_LIVE_VARIANT(LiveCommands::Start, "expected Live Start, got ", "kiv", "live", "list");
              }),
              "expected Live Start, got Live { command: List }");
    // Stop exists at both levels. The line `kiv stop` gives the top-level one, so the rendering
    // has no surrounding Live { command: ... }.
    EXPECT_EQ(
        failure_of([] { EXPECT_LIVE_VARIANT(LiveCommands::Stop, "expected Live Stop, got ", "kiv", "stop"); }),
        "expected Live Stop, got Stop { id: None, all: false }");
}

TEST(CaseSkeleton, FlagCheckFailsWithItsOwnMessage) {
    EXPECT_EQ(failure_of([] { CHECK_FLAG(false, "assertion failed: !deferred"); }), "assertion failed: !deferred");
    // This call stands outside failure_of, so a throw from a true condition would fail the test.
    CHECK_FLAG(true, "never shown");
}

TEST(CaseSkeleton, EqualityFailureShowsActualLeftAndExpectedRight) {
    EXPECT_EQ(failure_of([] { CHECK_EQ(std::string("listen"), "wait"); }),
              "assertion `left == right` failed\n  left: \"listen\"\n right: \"wait\"");
    // An empty optional renders as None and a filled one as Some(...), with the text inside still
    // quoted.
    EXPECT_EQ(failure_of([] { CHECK_EQ(std::optional<std::string>{}, cli_parse::present("myid")); }),
              "assertion `left == right` failed\n  left: None\n right: Some(\"myid\")");
    EXPECT_EQ(failure_of([] {
                  // One element holding spaces must stay distinguishable from three elements; the
                  // quotes around each element show it.
                  CHECK_EQ(std::vector<std::string>{"extra work done"}, {"extra", "work", "done"});
              }),
              "assertion `left == right` failed\n  left: [\"extra work done\"]\n right: [\"extra\", \"work\", "
              "\"done\"]");
    // Zero is a value, not absence: Some(0) must neither equal nor render like None.
    EXPECT_EQ(failure_of([] { CHECK_EQ(std::optional<std::uint64_t>{0}, cli_parse::absent); }),
              "assertion `left == right` failed\n  left: Some(0)\n right: None");
}

TEST(CaseSkeleton, ParseFailureShowsTheErrorsRendering) {
    const std::string message =
        failure_of([] { EXPECT_VARIANT(Commands::Send, "expected Send, got ", "kiv", "send"); });
    // The same line is parsed again to obtain the error's own rendering, so this test does not
    // depend on the parser's wording. The assertion must precede error(), which is meaningful only
    // on a failure.
    const auto parsed = kiv::Cli::try_parse_args({"kiv", "send"});
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(message, "called `Result::value()` on an error value: " + parsed.error().render());
}

TEST(CaseSkeleton, PatternFailureNamesThePatternOnly) {
    const std::string message = failure_of([] {
        cli_parse::expect_pattern(
            {"kiv", "list", "--online"}, "Commands::List { online: false }",
            [](const Commands& c) {
                // get_if gives null for any other command, so the predicate rejects a wrong
                // variant as well as a wrong field. Here the variant is right and online is true,
                // which makes it return false.
                const auto* list = std::get_if<Commands::List>(&c);
                return list != nullptr && !list->online;
            },
            CLI_PARSE_HERE);
    });
    EXPECT_EQ(message, "assertion failed: command matches Commands::List { online: false }");
}

TEST(CaseSkeleton, ExpectedParseFailureThatParses) {
    // `kiv whoami` parses, so the step must fail. The text speaks of foobar only because the
    // caller's message is passed through unchanged.
    EXPECT_EQ(failure_of([] {
                  cli_parse::expect_parse_failure(
                      {"kiv", "whoami"}, "unknown subcommand 'foobar' should fail to parse", CLI_PARSE_HERE);
              }),
              "unknown subcommand 'foobar' should fail to parse");
}

}  // namespace
