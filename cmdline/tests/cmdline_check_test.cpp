// SPDX-License-Identifier: MIT
// The declaration check: one small tree per fault, every fault of a tree reported with the
// path of its command, and debug parses refusing a faulty tree.

#include "cmdline_fixture.hpp"

#include <cmdline/check.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::check_declarations;
using cmdline::DeclarationFault;

// Builds small command trees and compares what check_declarations reports with exact lists of
// messages. Trees that use each permitted edge case must give an empty list, and a table of faulty
// declarations is applied one row at a time to a fresh "app sub". faults_of turns each fault into
// its text, path first, and keeps the order, so a row fails on a missing, an extra or a reordered
// fault alike. The last tests read the fault objects themselves for path and order, then go
// through parse, whose behaviour depends on NDEBUG.
std::vector<std::string> faults_of(const Command& root) {
    std::vector<std::string> out;
    for (const DeclarationFault& fault : check_declarations(root)) out.push_back(to_string(fault));
    return out;
}

TEST(CmdlineCheck, SoundTreesHaveNoFault) {
    EXPECT_EQ(faults_of(tool_tree()), std::vector<std::string>{});
    // What is allowed: -V and --version where no version is declared, a trailing list last,
    // an optional positional after a required one, and an alias shared by cousins.
    Command root("app");
    // The version belongs to "app" alone, so "run" has no built-in --version or -V for its flag to
    // hide; the "built-in version" row below declares the same names on a command with a version
    // and gets two faults. The two "go" aliases sit under different parents, "run" and "walk", so
    // a parent never has to choose between them.
    root.version("1.0")
        .subcommand(Command("run")
                        .arg(Arg("verbose").long_name("version").short_name('V').flag())
                        .arg(Arg("first").required())
                        .arg(Arg("rest").trailing())
                        .subcommand(Command("x").hidden_alias("go")))
        .subcommand(Command("walk").subcommand(Command("y").hidden_alias("go")));
    EXPECT_EQ(faults_of(root), std::vector<std::string>{});
    // A range of one value, and a delimited default whose every piece is a possible value.
    Command values("app");
    // Both ends of a range are allowed values, so -3 to -3 still admits -3. The default is split
    // at the comma before it is compared: "low" and "high" are both in levels, while "low,high"
    // taken whole is not.
    values.arg(Arg("n").long_name("n").value_type(ValueType::I8).range(-3, -3))
        .arg(Arg("l").long_name("l").possible_values(levels).append().value_delimiter(',').default_value(
            "low,high"));
    EXPECT_EQ(faults_of(values), std::vector<std::string>{});
}

TEST(CmdlineCheck, EachFault) {
    struct Row {
        std::string_view what;
        // Receives an empty "sub" that is not yet attached to its parent, so a row can declare
        // arguments, a version or subcommands on it.
        std::function<void(Command&)> declare;  // on the subcommand "app sub"
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"identifier twice",
         [](Command& c) { c.arg(Arg("id")).arg(Arg("id").long_name("id")); },
         {"app sub: two arguments have the identifier 'id'"}},
        {"long name twice",
         [](Command& c) { c.arg(Arg("a").long_name("name")).arg(Arg("b").long_name("name")); },
         {"app sub: the long name '--name' is used by 'a' and 'b'"}},
        {"short name twice",
         [](Command& c) { c.arg(Arg("a").short_name('n')).arg(Arg("b").short_name('n').flag()); },
         {"app sub: the short name '-n' is used by 'a' and 'b'"}},
        {"built-in help",
         [](Command& c) { c.arg(Arg("a").long_name("help").flag()).arg(Arg("b").short_name('h').flag()); },
         {"app sub: the long name '--help' of 'a' hides the built-in one",
          "app sub: the short name '-h' of 'b' hides the built-in one"}},
        {"help and version kinds on arguments that are not flags",
         [](Command& c) {
             // Two ways to break one rule: 'a' has a name but is not a flag, 'b' has neither a
             // name nor the flag setting. Each gets the same message.
             c.arg(Arg("a").long_name("a").action(cmdline::ArgAction::Help))
                 .arg(Arg("b").action(cmdline::ArgAction::Version));
         },
         {"app sub: 'a' shows the help or the version but is not a flag with a name",
          "app sub: 'b' shows the help or the version but is not a flag with a name"}},
        {"built-in version, on a command with a version",
         [](Command& c) { c.version("2.0").arg(Arg("a").long_name("version").short_name('V').flag()); },
         {"app sub: the long name '--version' of 'a' hides the built-in one",
          "app sub: the short name '-V' of 'a' hides the built-in one"}},
        {"a long name that is a negatable flag's negation",
         [](Command& c) {
             // A negatable flag claims two long names, here --cache and --no-cache, so the second
             // argument collides although no two arguments declare the same name.
             c.arg(Arg("cache").long_name("cache").flag().negatable()).arg(Arg("nc").long_name("no-cache").flag());
         },
         {"app sub: the long name '--no-cache' is also the negation of 'cache'"}},
        {"trailing list not last",
         [](Command& c) { c.arg(Arg("rest").trailing()).arg(Arg("last")).arg(Arg("opt").long_name("opt")); },
         {"app sub: the trailing list 'rest' is not the last positional argument: 'last' follows it"}},
        {"required after optional",
         [](Command& c) { c.arg(Arg("a")).arg(Arg("b").required()).arg(Arg("c").required()); },
         {"app sub: the required positional argument 'b' follows the optional 'a'",
          "app sub: the required positional argument 'c' follows the optional 'a'"}},
        {"alias equal to a sibling's name",
         [](Command& c) { c.subcommand(Command("one").hidden_alias("two")).subcommand(Command("two")); },
         {"app sub one: the alias 'two' is the name of the sibling 'two'"}},
        {"alias equal to its own command's name",
         [](Command& c) { c.subcommand(Command("one").hidden_alias("one")).subcommand(Command("two")); },
         {"app sub one: the alias 'one' is the command's own name"}},
        {"alias equal to a sibling's alias",
         [](Command& c) {
             // A shared alias is reported once, on the later sibling, and the message names the
             // earlier one. An alias that equals a sibling's name is instead reported on the
             // command holding the alias, as in the "one"/"two" row above.
             c.subcommand(Command("one").hidden_alias("x")).subcommand(Command("two").hidden_alias("x"));
         },
         {"app sub two: the alias 'x' is also an alias of the sibling 'one'"}},
        {"two siblings with one name",
         [](Command& c) { c.subcommand(Command("one")).subcommand(Command("one")); },
         {"app sub one: a sibling has the same name 'one'"}},
        {"defaults that do not convert",
         [](Command& c) {
             // Five defaults, four faults. 4294967296 is 2^32, one more than a u32 holds; the path
             // is empty; "yes" is not one of the two accepted words; the byte 0xff occurs nowhere
             // in UTF-8. The default of the flag 'f' is not converted, so it adds no fault.
             c.arg(Arg("n").long_name("n").value_type(ValueType::U32).default_value("4294967296"))
                 .arg(Arg("p").long_name("p").value_type(ValueType::Path).default_value(""))
                 .arg(Arg("b").long_name("b").value_type(ValueType::Bool).default_value("yes"))
                 .arg(Arg("t").long_name("t").default_value("\xff"))
                 .arg(Arg("f").long_name("f").flag().default_value("ignored"));
         },
         {"app sub: the default '4294967296' of 'n' is not a valid u32: number too large: the largest allowed is "
          "4294967295",
          "app sub: the default '' of 'p' is not a valid path: a path must not be empty",
          "app sub: the default 'yes' of 'b' is not a valid true/false: expected 'true' or 'false'",
          "app sub: the default '\xff' of 't' is not a valid text: invalid UTF-8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Command sub("sub");
        // Must come before the move below, which hands the finished "sub" to the root. Both
        // commands are built anew for each row, so no declaration carries over to the next.
        row.declare(sub);
        Command root("app");
        root.subcommand(std::move(sub));
        EXPECT_EQ(faults_of(root), row.expected);
    }
}

// Every fault of a tree, each with its own command's path, the root's before its subcommands'.
TEST(CmdlineCheck, EveryFaultWithItsPath) {
    Command root("app");
    // One fault at each of three places: -h on the root, alias "a" of "b" against its sibling "a",
    // and a repeated identifier two levels down. The expected order puts "app b" before "app a
    // deep", although "a" is declared first: clashes between siblings are reported before the
    // check goes down into them.
    root.arg(Arg("x").short_name('h'))
        .subcommand(Command("a").subcommand(Command("deep").arg(Arg("id")).arg(Arg("id"))))
        .subcommand(Command("b").hidden_alias("a"));
    const std::vector<DeclarationFault> faults = check_declarations(root);
    // Stops the test on a wrong count, since the indexing below would otherwise read past the end.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].command_path, "app");
    EXPECT_EQ(faults[0].problem, "the short name '-h' of 'x' hides the built-in one");
    EXPECT_EQ(faults[1].command_path, "app b");
    EXPECT_EQ(faults[2].command_path, "app a deep");
}

// Debug builds check every tree parse is given; optimised builds parse it as declared.
TEST(CmdlineCheck, ParseRefusesAFaultyTreeInDebugBuilds) {
    Command root("app");
    // Neither option has a default and argv holds only the program name, so a parse that goes
    // ahead has no values to show and outcome returns an empty string.
    root.arg(Arg("a").long_name("same")).arg(Arg("b").long_name("same"));
    const std::vector<std::string_view> argv{"app"};
#ifdef NDEBUG
    EXPECT_EQ(outcome(root, argv), "");
#else
    // A faulty tree is thrown as an exception, unlike a user's mistake, which parse returns as an
    // Error in its result.
    try {
        (void)cmdline::parse(root, argv);
        FAIL() << "a faulty tree was parsed";
    } catch (const cmdline::DeclarationError& error) {
        // With exactly one fault, the whole text of what() can be compared: a heading line, then
        // the fault indented by two spaces in the same "path: problem" form that faults_of gives.
        ASSERT_EQ(error.faults().size(), 1u);
        EXPECT_EQ(
            std::string(error.what()),
            "the command tree has faulty declarations:\n  app: the long name '--same' is used by 'a' and 'b'");
    }
#endif
}

}  // namespace
}  // namespace cmdline_test
