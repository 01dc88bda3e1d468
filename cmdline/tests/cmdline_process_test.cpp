// SPDX-License-Identifier: MIT
// parse_or_exit as main meets it: the values, or help, version, completion and failures
// shown on the right stream and the program ended with the right status, a write that fails
// included. The process is a recording one whose exit throws, so nothing ends the test.

#include <cmdline/process.hpp>
#include <cmdline/typed.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace cmdline::rows;

// The typed command that run and ParseTakesMainsArguments parse. Its declaration and rows show up
// word for word in the expected texts below: the name, version, about line, value name N and help
// "How often" are all compared, so a change here means a change to usage and to the expectations.
struct Greet {
    std::string name;
    // Equals default_value(1) in the row for times, so a run that leaves out -n ends with 1 either
    // way, as in "value Ada 1||".
    std::uint32_t times = 1;

    static constexpr cmdline::Declaration declaration{.name = "greet", .about = "Greets", .version = "1.0.0"};
    static constexpr bool fields(auto&& each) {
        return table(
            each, positional<"name">(&Greet::name).required(),
            option<"times">(&Greet::times).short_name('n').value_name("N").default_value(1).help("How often"));
    }
};

// Carries the status from exit to the catch in run or in a test. It does not derive from
// std::exception, so a handler for that type would not take it.
struct Exited {
    int status;
};

// Records what is written to each stream; a stream marked failing takes nothing.
class RecordingProcess final : public cmdline::Process {
public:
    std::string out;
    std::string err;
    bool out_fails = false;
    bool err_fails = false;
    bool styled = false;

    // The width is fixed and the stream ignored, so the expected texts do not depend on the
    // terminal the tests run in.
    [[nodiscard]] cmdline::TextFormat format(cmdline::Stream) const override {
        return {cmdline::default_text_width, styled};
    }
    [[nodiscard]] std::error_code write(cmdline::Stream stream, std::string_view text) override {
        const bool to_out = stream == cmdline::Stream::Out;
        // Returns before the append, so a failing stream's string stays as it was and an expected
        // empty field shows that nothing got through.
        if (to_out ? out_fails : err_fails) return std::make_error_code(std::errc::no_space_on_device);
        (to_out ? out : err) += text;
        return {};
    }
    // Throwing keeps the noreturn promise, because control leaves without coming back to the
    // caller. The exception unwinds through the library call that asked for the exit.
    [[noreturn]] void exit(int status) override { throw Exited{status}; }
};

using Variables = std::vector<std::pair<std::string_view, std::string_view>>;

// One run as a line: "<status or 'value <name> <times>'>|<stdout>|<stderr>".
std::string run(std::vector<std::string_view> words, const Variables& variables = {},
                RecordingProcess process = {}) {
    // Built once and shared by every run. The process is taken by value instead: a caller's flags
    // come in with the copy, while the text recorded here never reaches the caller's object.
    static const cmdline::Parser<Greet> parser;
    std::string outcome;
    try {
        // When exit is called, the throw leaves from here and the next line is skipped, so a
        // "value" outcome means that parsing returned.
        const Greet greet = parser.parse_or_exit(words, cmdline::VariableList(variables), process);
        outcome = "value " + greet.name + " " + std::to_string(greet.times);
    } catch (const Exited& exited) {
        outcome = std::to_string(exited.status);
    }
    // Both streams are always part of the line, so text sent to the wrong one, or an unexpected
    // extra write, breaks an exact comparison.
    return outcome + "|" + process.out + "|" + process.err;
}

// The tail of a parse error. The first newline ends the message line and the second leaves a blank
// line before the usage.
const std::string usage = "\n\nUsage: greet [OPTIONS] <NAME>\n\nFor more information, try '--help'.\n";

TEST(ParseOrExit, ValuesOrTheRightStreamAndStatus) {
    EXPECT_EQ(run({"greet", "Ada", "-n", "2"}), "value Ada 2||");
    EXPECT_EQ(run({"greet", "--version"}), "0|greet 1.0.0\n|");
    EXPECT_TRUE(run({"greet", "--help"}).starts_with("0|Greets\n\nUsage: greet [OPTIONS] <NAME>\n"));
    // The option is given as -n, but the message names it by its long form and value name,
    // '--times <N>'.
    EXPECT_EQ(run({"greet", "Ada", "-n", "x"}),
              "2||error: invalid value 'x' for '--times <N>': expected an unsigned integer: decimal digits, "
              "optionally after one '+'"
                  + usage);
    EXPECT_TRUE(run({"greet"}).starts_with("2||error: ")) << run({"greet"});
}

TEST(ParseOrExit, LaysTheTextOutForItsStream) {
    RecordingProcess styled;
    styled.styled = true;
    // The escapes are bold, red and reset around "error:". They appear only because format reports
    // styled as true.
    EXPECT_TRUE(run({"greet", "Ada", "-n", "x"}, {}, styled).starts_with("2||\x1b[1m\x1b[31merror:\x1b[0m"));
}

TEST(ParseOrExit, ServesTheCompletionVariable) {
    EXPECT_NE(run({"greet"}, {{"GREET_COMPLETE", "bash"}}).find("complete -F"), std::string::npos);
    // After the program name come the shell, the cursor and "--", then the line being completed.
    // Cursor 1 counts from 0 in that line, so it points at "--ti", which completes to --times,
    // with a tab before its help.
    EXPECT_EQ(run({"greet", "bash", "1", "--", "greet", "--ti"}, {{"GREET_COMPLETE", "complete"}}),
              "0|words\n--times\tHow often\n|");
    // Empty counts as unset.
    EXPECT_EQ(run({"greet", "Ada"}, {{"GREET_COMPLETE", ""}}), "value Ada 1||");
}

// A value or a request the completion variable does not take is an error like any other,
// and says which part is wrong.
TEST(ParseOrExit, RefusesABadCompletionRequest) {
    const std::string_view complete = "complete";
    const struct {
        std::string_view mode;
        std::vector<std::string_view> words;
        std::string message;
    } rows[] = {
        {"sh",
         {"greet", "Ada"},
         "invalid value 'sh' for the environment variable GREET_COMPLETE: expected bash, zsh, fish or powershell, "
         "or complete for a script's request"},
        {"\x1b[31m",
         {"greet"},
         "invalid value '\\u{1b}[31m' for the environment variable GREET_COMPLETE: expected bash, zsh, fish or "
         "powershell, or complete for a script's request"},
        {complete,
         {"greet", "Ada"},
         "invalid completion request (GREET_COMPLETE=complete): expected the arguments '<SHELL> <CURSOR> -- "
         "<WORD>...' that a completion script sends"},
        {complete,
         {"greet", "bash", "1", "greet", "x"},
         "invalid completion request (GREET_COMPLETE=complete): expected the arguments '<SHELL> <CURSOR> -- "
         "<WORD>...' that a completion script sends"},
        {complete,
         {"greet", "sh", "1", "--", "greet"},
         "invalid shell 'sh' in the completion request (GREET_COMPLETE=complete): expected bash, zsh, fish or "
         "powershell"},
        {complete,
         {"greet", "bash", "-1", "--", "greet"},
         "invalid cursor '-1' in the completion request (GREET_COMPLETE=complete): expected the index of the word "
         "being completed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mode));
        EXPECT_EQ(run(row.words, {{"GREET_COMPLETE", row.mode}}), "2||error: " + row.message + usage);
    }
}

TEST(ParseOrExit, ReportsAWriteThatFails) {
    RecordingProcess full_out;
    full_out.out_fails = true;
    // The reason is taken from the same error code that write returns, since its wording differs
    // between platforms.
    const std::string cannot = "greet: cannot write to standard output: "
                               + std::make_error_code(std::errc::no_space_on_device).message() + "\n";
    EXPECT_EQ(run({"greet", "--version"}, {}, full_out), "1||" + cannot);
    // Only the last part of the program's path is shown, so "/usr/bin/greet" gives the same report
    // as "greet". The status is 1 here, against 2 for a bad command line.
    EXPECT_EQ(run({"/usr/bin/greet", "--help"}, {}, full_out), "1||" + cannot);
    EXPECT_EQ(run({"greet"}, {{"GREET_COMPLETE", "zsh"}}, full_out), "1||" + cannot);
    // A failure keeps its status when its report cannot be written either; stdout is not used.
    RecordingProcess full_err;
    full_err.err_fails = true;
    EXPECT_EQ(run({"greet", "Ada", "-n", "x"}, {}, full_err), "2||");
    // A successful parse writes nothing, so a broken stderr does not affect it.
    EXPECT_EQ(run({"greet", "Ada"}, {}, full_err), "value Ada 1||");

    // The program's own output, written the same way.
    EXPECT_FALSE(full_out.print(cmdline::Stream::Out, "text", "greet"));
    // Holds just the report from print, because the runs above worked on copies of full_out.
    EXPECT_EQ(full_out.err, cannot);
    EXPECT_TRUE(full_err.print(cmdline::Stream::Out, "text", "greet"));
    EXPECT_EQ(full_err.out, "text");
}

// The builder's: the Matches, or the status without an exit from parse_or_report.
TEST(ParseOrExit, BuilderTreesToo) {
    const cmdline::Command root = cmdline::Command("pick").version("2.0").arg(cmdline::Arg("item").required());
    const Variables no_variables;
    const cmdline::VariableList none(no_variables);
    // Shared by the three calls below, so its text adds up. The exact match on out also shows that
    // the successful parse wrote nothing there.
    RecordingProcess process;
    const std::string_view good[] = {"pick", "apple"};
    cmdline::Matches matches = cmdline::parse_or_exit(root, good, none, process);
    EXPECT_EQ(matches.remove_one<std::string>("item"), "apple");

    const std::string_view version[] = {"pick", "-V"};
    const std::variant<cmdline::Matches, int> shown = cmdline::parse_or_report(root, version, none, process);
    ASSERT_TRUE(std::holds_alternative<int>(shown));
    EXPECT_EQ(std::get<int>(shown), 0);
    EXPECT_EQ(process.out, "pick 2.0\n");

    const std::string_view bad[] = {"pick", "apple", "pear"};
    try {
        static_cast<void>(cmdline::parse_or_exit(root, bad, none, process));
        // Without this, a call that returned normally would skip the catch and its status check
        // unnoticed.
        ADD_FAILURE() << "parse_or_exit returned for a failure";
    } catch (const Exited& exited) {
        EXPECT_EQ(exited.status, 2);
    }
    EXPECT_TRUE(process.err.starts_with("error: unexpected argument 'pear'")) << process.err;
}

#ifndef _WIN32  // on Windows main's arguments are read from the process's own command line
TEST(ParseOrExit, ParseTakesMainsArguments) {
    // Writable arrays, because main's argv is made of char* and a string literal does not convert
    // to that. The count of 2 passed below leaves out the closing null pointer.
    char program[] = "greet";
    char name[] = "Ada";
    char* argv[] = {program, name, nullptr};
    static const cmdline::Parser<Greet> parser;
    // No process is passed: a failure would come back as the Error alternative. The ASSERT before
    // each std::get stops the test there instead of letting get throw.
    const std::variant<Greet, cmdline::Error> typed = parser.parse(2, argv);
    ASSERT_TRUE(std::holds_alternative<Greet>(typed));
    EXPECT_EQ(std::get<Greet>(typed).name, "Ada");

    const cmdline::Command root = cmdline::Command("greet").arg(cmdline::Arg("name").required());
    std::variant<cmdline::Matches, cmdline::Error> built = cmdline::parse(root, 2, argv);
    ASSERT_TRUE(std::holds_alternative<cmdline::Matches>(built));
    EXPECT_EQ(std::get<cmdline::Matches>(built).remove_one<std::string>("name"), "Ada");
}
#endif

}  // namespace
