// SPDX-License-Identifier: MIT
// What the engine's failures tell the user: the "--" tip only where it can work, suggestions
// that mean something, the words after "help", the program name, and how the characters of a
// word are shown.

#include "cmdline_fixture.hpp"

#include <cmdline/value_parser.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::ErrorKind;
using namespace std::string_view_literals;

// One row: the words after the program name, and outcome() of their parse.
struct Told {
    std::vector<std::string_view> words;
    std::string_view expected;
};

void check_told(const Command& root, const std::vector<Told>& rows) {
    for (const Told& row : rows) {
        SCOPED_TRACE(joined(row.words));
        EXPECT_EQ(outcome(root, with_program(row.words)), row.expected);
    }
}

// "use '-- X'" is offered only where X would then be taken: by a positional argument of the
// command that has no value yet.
TEST(CmdlineMessages, DoubleDashTipOnlyWhereAPositionalIsFree) {
    check_told(
        tool_tree(),
        {
            {{"send", "bob", "-x"},
             "unknown argument: unexpected argument '-x' found | tip: to pass '-x' as a value, use '-- -x'"},
            {{"send", "-x", "bob"},
             "unknown argument: unexpected argument '-x' found | tip: to pass '-x' as a value, use '-- -x'"},
            {{"exec", "3", "-z"},
             "unknown argument: unexpected argument '-z' found | tip: to pass '-z' as a value, use '-- -z'"},
            // Both positionals of send have their values.
            {{"send", "bob", "carol", "-x"}, "unknown argument: unexpected argument '-x' found"},
            {{"send", "bob", "carol", "--xyz=1"}, "unknown argument: unexpected argument '--xyz=1' found"},
            // Commands without positionals.
            {{"-x"}, "unknown argument: unexpected argument '-x' found"},
            {{"-qz"}, "unknown argument: unexpected argument '-z' found"},
            {{"queue", "--all=1"}, "unknown argument: unexpected argument '--all=1' found"},
            {{"queue", "list", "-x"}, "unknown argument: unexpected argument '-x' found"},
            {{"secret", "-V"}, "unknown argument: unexpected argument '-V' found"},
        });
}

// A word refused as an option's value because it starts with '-' gets a tip to attach it, in
// the form the option was written, where it was likely meant as the value: a negative number
// or another value the option takes, never a word that names an option of the command. (A
// negative number the option refuses attached too is reported as its invalid value: below.)
TEST(CmdlineMessages, AttachedValueTipForAValueThatLooksLikeAnOption) {
    struct Row {
        std::vector<std::string_view> words;
        std::string_view option;  // as the message names it
        std::string_view tip;     // none when empty
    };
    const std::vector<Row> rows = {
        {{"send", "bob", "--name", "-x"}, "--name <NAME>", "to pass '-x' as the value, use '--name=-x'"},
        {{"send", "bob", "--name", "--x=1"}, "--name <NAME>", "to pass '--x=1' as the value, use '--name=--x=1'"},
        {{"exec", "3", "-km", "-1"}, "-m <MODE>", "to pass '-1' as the value, use '-m=-1'"},
        // Words that name an option of the command, its own or a built-in one.
        {{"send", "bob", "--name", "-t"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "-t5"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "--dry-run"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "--timeout=5"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "-h"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "--help"}, "--name <NAME>", ""},
        {{"send", "bob", "--name", "--"}, "--name <NAME>", ""},
        // Words the option cannot take, which are not negative numbers either.
        {{"send", "bob", "--timeout", "--he"}, "--timeout <MS>", ""},
        {{"send", "bob", "--timeout", "-x"}, "--timeout <MS>", ""},
        {{"send", "bob", "--timeout", "-5x"}, "--timeout <MS>", ""},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.words));
        std::string expected =
            "no value: a value is required for '" + std::string(row.option) + "' but none was supplied";
        if (!row.tip.empty()) expected += " | tip: " + std::string(row.tip);
        EXPECT_EQ(outcome(root, with_program(row.words)), expected);
    }
}

// A negative number after an option that cannot take one is that option's invalid value, with
// no tip: attaching it would only be refused next.
TEST(CmdlineMessages, NegativeNumberTheOptionRefuses) {
    Command root = tool_tree();
    root.arg(Arg("level").long_name("level").possible_values(levels).global());
    check_told(
        root,
        {
            {{"send", "bob", "--timeout", "-5"},
             "invalid value: invalid value '-5' for '--timeout <MS>': the number must not be negative"},
            {{"send", "bob", "-t", "-5"},
             "invalid value: invalid value '-5' for '--timeout <MS>': the number must not be negative"},
            {{"send", "bob", "-t", "-0.5"},
             "invalid value: invalid value '-0.5' for '--timeout <MS>': the number must not be negative"},
            {{"send", "--level", "-1"},
             "invalid value: invalid value '-1' for '--level <level>'\n  [possible values: low, normal, "
             "high]"},
            // Taken attached, so the tip stays.
            {{"send", "bob", "--name", "-5"},
             "no value: a value is required for '--name <NAME>' but none was supplied | tip: to pass '-5' as "
             "the value, use '--name=-5'"},
        });
}

TEST(CmdlineMessages, Suggestions) {
    check_told(
        tool_tree(),
        {
            // The built-in help subcommand is a name like any other.
            {{"hlp"},
             "invalid subcommand: unrecognized subcommand 'hlp' | tip: a similar subcommand exists: 'help'"},
            {{"queue", "hlp"},
             "invalid subcommand: unrecognized subcommand 'hlp' | tip: a similar subcommand exists: 'help'"},
            {{"queue", "ls"},
             "invalid subcommand: unrecognized subcommand 'ls' | tip: a similar subcommand exists: 'list'"},
            // One letter shared by chance suggests nothing.
            {{"h"}, "invalid subcommand: unrecognized subcommand 'h'"},
            {{"e"}, "invalid subcommand: unrecognized subcommand 'e'"},
            {{"queue", "u"}, "invalid subcommand: unrecognized subcommand 'u'"},
            {{"send", "bob", "--n"},
             "unknown argument: unexpected argument '--n' found | tip: to pass '--n' as a value, use '-- --n'"},
            // The words after "help" are pointed at the same names.
            {{"help", "sned"},
             "invalid subcommand: unrecognized subcommand 'sned' | tip: a similar subcommand exists: 'send'"},
            {{"help", "queue", "prge"},
             "invalid subcommand: unrecognized subcommand 'prge' | tip: a similar subcommand exists: 'purge'"},
            // Hidden commands never.
            {{"help", "secrte"}, "invalid subcommand: unrecognized subcommand 'secrte'"},
            {{"help", "queue", "vacum"}, "invalid subcommand: unrecognized subcommand 'vacum'"},
        });
}

// After "help", every word names a subcommand of the command named before it; "help", "-h" and
// "--help" repeat the request and name nothing. Any other word is refused, at every level.
TEST(CmdlineMessages, HelpWordsNameCommands) {
    struct Row {
        std::vector<std::string_view> argv;
        std::vector<std::string_view> shown;  // the path of the command whose help is shown
    };
    const std::vector<Row> shown = {
        {{"tool", "help", "queue", "-h", "list"}, {"tool", "queue", "list"}},
        {{"tool", "help", "--help", "queue"}, {"tool", "queue"}},
        {{"tool", "help", "help", "queue", "list"}, {"tool", "queue", "list"}},
        {{"tool", "queue", "help", "help", "list"}, {"tool", "queue", "list"}},
        {{"tool", "queue", "help", "list", "--help"}, {"tool", "queue", "list"}},
        {{"tool", "help", "help"}, {"tool"}},
    };
    const Command root = tool_tree();
    for (const Row& row : shown) {
        SCOPED_TRACE(joined(row.argv));
        const auto error = parse_error(root, row.argv);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), ErrorKind::DisplayHelp);
        const Command* command = &root;
        for (std::size_t i = 1; i < row.shown.size(); ++i) command = command->find_subcommand(row.shown[i]);
        EXPECT_EQ(error->message(), cmdline::render_help(*command, row.shown));
    }
    check_told(root,
               {
                   {{"help", "help", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
                   {{"help", "-h", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
                   {{"help", "queue", "--help", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
                   {{"queue", "help", "help", "nosuch"}, "invalid subcommand: unrecognized subcommand 'nosuch'"},
                   {{"help", "queue", "list", "extra"}, "invalid subcommand: unrecognized subcommand 'extra'"},
                   {{"help", "send", "bob"}, "invalid subcommand: unrecognized subcommand 'bob'"},
               });
}

// The last path component of element 0 names the program wherever a text shows it, with its
// control characters escaped like any word of the command line.
TEST(CmdlineMessages, ProgramName) {
    struct Row {
        std::string_view argv0;
        std::string_view shown;
    };
    const std::vector<Row> rows = {
        {"dir/", "dir"},
        {"/opt/kit//", "kit"},
        {"/", "tool"},
        {"//", "tool"},
        {"to\nol", "to\\nol"},
        {"/bin/\x1b[31mkit", "\\u{1b}[31mkit"},
        {"k\xc2\x9bit/", "k\\u{9b}it"},
        {"/bin/k\xe2\x80\xaeti", "k\\u{202e}ti"},
        {"k\xe2\x80\x8bit", "k\\u{200b}it"},
        {"k\xe2\x80\xa8it", "k\\u{2028}it"},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined({row.argv0}));
        const std::string name(row.shown);

        const auto version = parse_error(root, {row.argv0, "--version"});
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(version->render(), name + " 1.2.3\n");

        const auto missing = parse_error(root, {row.argv0, "send"});
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(missing->usage(), "Usage: " + name + " send [OPTIONS] <TARGET> [FROM]");

        const auto no_subcommand = parse_error(root, {row.argv0, "queue", "-f"});
        ASSERT_TRUE(no_subcommand.has_value());
        EXPECT_EQ(no_subcommand->message(), "'" + name + " queue' requires a subcommand but one was not provided");

        const auto help = parse_error(root, {row.argv0, "help", "queue"});
        ASSERT_TRUE(help.has_value());
        EXPECT_NE(help->render().find("\nUsage: " + name + " queue [OPTIONS] <COMMAND>\n"), std::string::npos)
            << help->render();
    }
}

// What is not printable in a word is escaped in a message: C0, DEL and the C1 range (U+009B alone
// starts a terminal sequence), format characters, separators other than the space, private use,
// and marks that extend the character before them, with the escape written in full hexadecimal.
TEST(CmdlineMessages, ControlCharactersEscaped) {
    struct Row {
        std::string_view character;
        std::string_view shown;
    };
    const std::vector<Row> rows = {
        {"\0"sv, "\\0"},
        {"\x01", "\\u{1}"},
        {"\t", "\\t"},
        {"\n", "\\n"},
        {"\r", "\\r"},
        {"\x10", "\\u{10}"},
        {"\x1b", "\\u{1b}"},
        {"\x1f", "\\u{1f}"},
        {" ", " "},
        {"~", "~"},
        {"\x7f", "\\u{7f}"},
        {"\xc2\x80", "\\u{80}"},
        {"\xc2\x9b", "\\u{9b}"},
        {"\xc2\x9f", "\\u{9f}"},
        {"\xc2\xa1", "\xc2\xa1"},
        {"\xc2\xa0", "\\u{a0}"},                   // a no-break space
        {"\xe2\x80\x8b", "\\u{200b}"},             // zero-width space
        {"\xe2\x80\xa8", "\\u{2028}"},             // line separator
        {"\xe2\x80\xa9", "\\u{2029}"},             // paragraph separator
        {"\xe2\x80\xae", "\\u{202e}"},             // right-to-left override
        {"\xef\xbb\xbf", "\\u{feff}"},             // byte-order mark
        {"\xcc\x81", "\\u{301}"},                  // a combining mark, which would join the quote
        {"\xee\x80\x80", "\\u{e000}"},             // private use
        {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},  // printable beyond the BMP
        {"\xc3\xa9", "\xc3\xa9"},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        const std::string word = "w" + std::string(row.character) + "w";
        SCOPED_TRACE(joined({word}));
        EXPECT_EQ(outcome(root, {"tool", word}),
                  "invalid subcommand: unrecognized subcommand 'w" + std::string(row.shown) + "w'");
    }
}

// A right-to-left override, a zero-width space or a line separator in a word could make a
// message say something other than what was typed: every message that quotes the word, its
// tips and its usage line show it escaped.
TEST(CmdlineMessages, InvisibleCharactersEscapedWhereverQuoted) {
    struct Mark {
        std::string_view character;
        std::string_view shown;
    };
    const Mark marks[] = {
        {"\xe2\x80\xae", "\\u{202e}"}, {"\xe2\x80\x8b", "\\u{200b}"}, {"\xe2\x80\xa8", "\\u{2028}"}};
    const Command root = tool_tree();
    for (const Mark& mark : marks) {
        const std::string c(mark.character);
        const std::string e(mark.shown);
        const std::string word = "li" + c + "st";
        const std::string option = "--qu" + c + "iet";
        const std::string program = "/bin/to" + c + "ol";
        const std::string attached = "--dry-run=" + word;
        const std::vector<std::vector<std::string_view>> lines = {
            {"tool", word},                          // unrecognized subcommand, with its tip
            {"tool", "help", word},                  // the same after "help"
            {"tool", "queue", word},                 // a subcommand's subcommand
            {"tool", "send", "bob", option},         // unknown option, "--" tip
            {"tool", option},                        // unknown option, similar one
            {"tool", "send", "--timeout", word},     // invalid value
            {"tool", "send", "--name=a", attached},  // unexpected value
            {"tool", "send", "bob", "me", word},     // a word too many
            {"tool", "exec", word},                  // a value of the wrong type
            {program, "send"},                       // the program name in the usage line
        };
        for (const std::vector<std::string_view>& argv : lines) {
            SCOPED_TRACE(joined(argv));
            const std::optional<cmdline::Error> error = parse_error(root, argv);
            ASSERT_TRUE(error.has_value());
            const std::string text = error->render();
            EXPECT_EQ(text.find(c), std::string::npos) << text;
            EXPECT_NE(text.find(e), std::string::npos) << text;
        }
    }
}

// A program's own value parser writes its message from the word it was given, and may put
// anything in it: the message is escaped like the word.
TEST(CmdlineMessages, ValueParserMessageEscaped) {
    const auto refuse = [](std::string_view word) {
        return cmdline::Parsed::refused("bad: " + std::string(word));
    };
    const Command root = Command("app").arg(Arg("n").long_name("n").value_parser(+refuse));
    const std::vector<Told> rows = {
        {{"--n", "5\x1b[31m"}, "invalid value: invalid value '5\\u{1b}[31m' for '--n <n>': bad: 5\\u{1b}[31m"},
        {{"--n", "a\nb"}, "invalid value: invalid value 'a\\nb' for '--n <n>': bad: a\\nb"},
        {{"--n",
          "a\xc2\x9b"
          "2J"},
         "invalid value: invalid value 'a\\u{9b}2J' for '--n <n>': bad: a\\u{9b}2J"},
    };
    for (const Told& row : rows) {
        std::vector<std::string_view> argv{"app"};
        argv.insert(argv.end(), row.words.begin(), row.words.end());
        SCOPED_TRACE(joined(argv));
        EXPECT_EQ(outcome(root, argv), row.expected);
    }
}

// A failure holds the facts the parse found, not sentences: the rule broken, the command the
// line selected, the argument as messages name it, the word as typed and where it came from,
// the names a tip suggests. The words are kept raw; only the text escapes them.
TEST(CmdlineMessages, FailuresCarryTheirFacts) {
    using cmdline::ErrorRule;
    using cmdline::TipKind;
    using cmdline::ValueSource;
    struct Row {
        std::vector<std::string_view> argv;
        ErrorRule rule;
        std::string_view path;  // the command path, joined by spaces
        std::string_view argument;
        std::string_view word;
        ValueSource source;
        std::size_t position;
        std::vector<std::pair<TipKind, std::string_view>> tips;
    };
    const std::vector<Row> rows = {
        {{"tool", "sned"},
         ErrorRule::UnrecognizedSubcommand,
         "tool",
         "",
         "sned",
         ValueSource::CommandLine,
         1,
         {{TipKind::SimilarSubcommand, "send"}}},
        {{"tool", "send", "bob", "--timeout", "x\x1b"},
         ErrorRule::InvalidValue,
         "tool send",
         "--timeout <MS>",
         "x\x1b",
         ValueSource::CommandLine,
         4,
         {}},
        {{"tool", "send", "bob", "--timeout=-1"},
         ErrorRule::InvalidValue,
         "tool send",
         "--timeout <MS>",
         "-1",
         ValueSource::CommandLine,
         3,
         {}},
        {{"tool", "send", "bob", "-t", "-1"},
         ErrorRule::NegativeNumber,
         "tool send",
         "--timeout <MS>",
         "-1",
         ValueSource::CommandLine,
         4,
         {}},
        {{"tool", "send", "bob", "--name", "-x"},
         ErrorRule::NoValue,
         "tool send",
         "--name <NAME>",
         "-x",
         ValueSource::CommandLine,
         4,
         {{TipKind::Attached, "--name"}}},
        {{"tool", "send", "bob", "--dry-ru"},
         ErrorRule::UnexpectedArgument,
         "tool send",
         "",
         "--dry-ru",
         ValueSource::CommandLine,
         3,
         {{TipKind::SimilarArgument, "--dry-run"}}},
        {{"tool", "send", "-x"},
         ErrorRule::UnexpectedArgument,
         "tool send",
         "",
         "-x",
         ValueSource::CommandLine,
         2,
         {{TipKind::AfterDoubleDash, ""}}},
        {{"tool", "send"}, ErrorRule::NotProvided, "tool send", "", "", ValueSource::None, 0, {}},
        {{"tool", "queue", "-f"},
         ErrorRule::SubcommandRequired,
         "tool queue",
         "",
         "",
         ValueSource::None,
         0,
         {{TipKind::Subcommands, ""}}},
        {{"tool", "help", "queue", "lst"},
         ErrorRule::UnrecognizedSubcommand,
         "tool queue",
         "",
         "lst",
         ValueSource::CommandLine,
         3,
         {{TipKind::SimilarSubcommand, "list"}}},
        {{"tool", "-h"}, ErrorRule::HelpRequested, "tool", "", "", ValueSource::None, 0, {}},
        {{"tool", "--version"}, ErrorRule::VersionRequested, "tool", "", "", ValueSource::None, 0, {}},
    };
    const Command root = tool_tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.argv));
        const std::optional<cmdline::Error> error = parse_error(root, row.argv);
        ASSERT_TRUE(error.has_value());
        const cmdline::ErrorContext& facts = error->context();
        EXPECT_EQ(facts.rule, row.rule);
        std::string path;
        for (const std::string& name : facts.command_path) path += (path.empty() ? "" : " ") + name;
        EXPECT_EQ(path, row.path);
        EXPECT_EQ(facts.argument, row.argument);
        EXPECT_EQ(facts.word, row.word);
        EXPECT_EQ(facts.source, row.source);
        EXPECT_EQ(facts.position, row.position);
        ASSERT_EQ(facts.tips.size(), row.tips.size());
        for (std::size_t i = 0; i < row.tips.size(); ++i) {
            EXPECT_EQ(facts.tips[i].kind, row.tips[i].first);
            EXPECT_EQ(facts.tips[i].word, row.tips[i].second);
        }
    }

    // Why a value was refused: the rule of its type, with the type; its range.
    const std::optional<cmdline::Error> digits = parse_error(root, {"tool", "exec", "9x"});
    ASSERT_TRUE(digits.has_value());
    EXPECT_EQ(digits->context().refusal, cmdline::ValueRefusal::NotDigits);
    EXPECT_EQ(digits->context().value_type, ValueType::U32);
    const Command ranged = Command("r").arg(Arg("n").long_name("n").value_type(ValueType::I32).range(-3, 3));
    const std::optional<cmdline::Error> outside = parse_error(ranged, {"r", "--n", "4"});
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->context().refusal, cmdline::ValueRefusal::OutOfRange);
    EXPECT_EQ(outside->context().range.signed_min(), -3);
    EXPECT_EQ(outside->message(), "invalid value '4' for '--n <n>': 4 is not in -3..=3");

    // A value from the environment names its variable; one not in the list, the values it could be.
    Command leveled = tool_tree();
    leveled.arg(Arg("level").long_name("level").possible_values(levels).env("TOOL_LEVEL").global());
    const std::pair<std::string_view, std::string_view> variables[] = {{"TOOL_LEVEL", "hihg"}};
    const std::vector<std::string_view> argv = {"tool", "queue", "list"};
    auto parsed = cmdline::parse(leveled, argv, cmdline::VariableList(variables));
    const cmdline::ErrorContext& facts = std::get<cmdline::Error>(parsed).context();
    EXPECT_EQ(facts.rule, ErrorRule::NotAPossibleValue);
    EXPECT_EQ(facts.command_path, (std::vector<std::string>{"tool", "queue", "list"}));
    EXPECT_EQ(facts.source, ValueSource::Environment);
    EXPECT_EQ(facts.variable, "TOOL_LEVEL");
    EXPECT_EQ(facts.word, "hihg");
    EXPECT_EQ(facts.possible_values, (std::vector<std::string>{"low", "normal", "high"}));
    ASSERT_EQ(facts.tips.size(), 1u);
    EXPECT_EQ(facts.tips[0].word, "high");
}

// The texts of a help or version request are written from the tree when the parse ends, so
// they are the help and the version line themselves.
TEST(CmdlineMessages, RequestsWrittenFromTheTree) {
    const Command root = tool_tree();
    const std::optional<cmdline::Error> help = parse_error(root, {"/bin/tool", "help", "queue"});
    ASSERT_TRUE(help.has_value());
    const std::string_view path[] = {"tool", "queue"};
    EXPECT_NE(help->render().find(cmdline::render_usage(*root.find_subcommand("queue"), path)), std::string::npos);
    EXPECT_EQ(help->help_path(), (std::vector<std::string>{"tool", "queue"}));
    const std::optional<cmdline::Error> version = parse_error(root, {"tool", "-V"});
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->message(), "tool 1.2.3\n");
    EXPECT_TRUE(version->help_path().empty());
}

// An undeclared short option is named by its whole character, not by the byte the search
// stopped at.
TEST(CmdlineMessages, MultiByteShortOptionNamedWhole) {
    check_told(
        tool_tree(),
        {
            {{"send", "bob", "-\xc3\xa9"},
             "unknown argument: unexpected argument '-\xc3\xa9' found | tip: to pass '-\xc3\xa9' as a value, "
             "use '-- -\xc3\xa9'"},
            {{"-q\xc3\xa9"}, "unknown argument: unexpected argument '-\xc3\xa9' found"},
            {{"exec", "3", "-k\xf0\x9f\x99\x82"},
             "unknown argument: unexpected argument '-\xf0\x9f\x99\x82' found | tip: to pass "
             "'-\xf0\x9f\x99\x82' as a value, use '-- -\xf0\x9f\x99\x82'"},
        });
}

// The letter NUL stands for "no short name": "-" and NUL, which only the API can pass, names
// no option, whichever argument comes first.
TEST(CmdlineMessages, NulLetterNamesNoOption) {
    Command root("n");
    root.arg(Arg("verbose").long_name("verbose").flag()).arg(Arg("word").value_name("WORD"));
    EXPECT_EQ(
        outcome(root, {"n", "-\0"sv}),
        "unknown argument: unexpected argument '-\\0' found | tip: to pass '-\\0' as a value, use '-- -\\0'");
    EXPECT_EQ(
        outcome(tool_tree(), {"tool", "send", "-\0"sv, "bob"}),
        "unknown argument: unexpected argument '-\\0' found | tip: to pass '-\\0' as a value, use '-- -\\0'");
}

}  // namespace
}  // namespace cmdline_test
