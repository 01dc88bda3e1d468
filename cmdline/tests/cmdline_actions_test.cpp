// SPDX-License-Identifier: MIT
// Actions, global options, environment fallbacks and relations on the engine's own small
// tree.

#include "cmdline_fixture.hpp"

#include <cmdline/complete.hpp>
#include <cmdline/manpage.hpp>

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/windows_api.hpp"
#else
#include <stdlib.h>
#endif

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline_test {
namespace {

using cmdline::ArgGroup;
using Variables = std::vector<std::pair<std::string_view, std::string_view>>;

// app [-v]... [--[no-]cache] [--level <level>] (all global) <add|pick>
//   add  <WORD>... (options between) -t/--tag <tag> (appended, comma-split) -n <n> (i32, -5..=5)
//   pick <first> (i32) [FILE] (path)
Command kinds_tree() {
    // The order of declaration shows in the tests: results, help and completion list the arguments
    // in this order, so moving one changes the expected texts. APP_LEVEL stands between the
    // command line and the default "normal". The signed types of -n and of pick's first value
    // matter too, since words such as -3 and -4 must be read as numbers there and not as options.
    return Command("app")
        .subcommand_required()
        .arg(Arg("verbose").short_name('v').long_name("verbose").count().global().help("More"))
        .arg(Arg("cache").long_name("cache").flag().negatable().default_value("true").global().help("Cache"))
        .arg(Arg("level")
                 .long_name("level")
                 .possible_values(levels)
                 .default_value("normal")
                 .env("APP_LEVEL")
                 .global()
                 .help("How soon"))
        .subcommand(Command("add")
                        .about("Adds")
                        .arg(Arg("words").value_name("WORD").required().multiple_values())
                        .arg(Arg("tags").short_name('t').long_name("tag").append().value_delimiter(','))
                        .arg(Arg("n").short_name('n').value_type(ValueType::I32).range(-5, 5)))
        .subcommand(Command("pick")
                        .arg(Arg("first").value_type(ValueType::I32).required())
                        .arg(Arg("file").value_name("FILE").value_type(ValueType::Path)));
}

// One command line without its program name, and the text that outcome must give for it. Both
// members are views, so a word built at run time needs an owner that outlives the row.
struct Line {
    std::vector<std::string_view> words;
    std::string_view expected;
};

// Parses every row against the same variables, none unless the caller passes some. A row with no
// words stands for the program name alone.
void check_lines(const Command& root, const std::vector<Line>& lines, const Variables& variables = {}) {
    const cmdline::VariableList environment(variables);
    for (const Line& row : lines) {
        // The trace names the failing line, and EXPECT_EQ lets the remaining rows run after a
        // failure.
        SCOPED_TRACE(joined(row.words));
        EXPECT_EQ(outcome(root, with_program(row.words), environment), row.expected);
    }
}

TEST(CmdlineActions, CountAppendNegateAndGlobal) {
    // One cluster of 300 flags passes the largest 8-bit count: the counter must stay at 255, where
    // a wrapping one would give 300 - 256 = 44. The string is a named local because the row below
    // only views it.
    const std::string many_v = "-" + std::string(300, 'v');
    // Some rows need tracing. In the second, -vv gives 2 before the subcommand and -v and
    // --verbose add 1 each after it, so 4. The value ",," splits into three empty pieces, which
    // print as [,,]. In -vt=x the cluster counts one v, then t takes the rest of the word without
    // its '='. For --cache and --no-cache the words before and after the subcommand form one
    // sequence, whose last member decides.
    check_lines(
        kinds_tree(),
        {
            {{"add", "a", "b"}, "verbose=0 cache=true level=normal add: words=[a,b]"},
            // Counts add up on both sides of the subcommand, and stop at the type's maximum.
            {{"-vv", "add", "a", "-v", "--verbose"}, "verbose=4 cache=true level=normal add: words=[a]"},
            {{many_v, "add", "a"}, "verbose=255 cache=true level=normal add: words=[a]"},
            {{"add", "a", "--verbose=2"},
             "unexpected value: unexpected value '2' for '--verbose...' found; no more were expected"},
            // Appended values keep their order; the delimiter keeps empty pieces.
            {{"add", "a", "--tag", "x,y", "-t", "z", "-tw"},
             "verbose=0 cache=true level=normal add: words=[a] tags=[x,y,z,w]"},
            {{"add", "a", "-t", ",,"}, "verbose=0 cache=true level=normal add: words=[a] tags=[,,]"},
            {{"add", "a", "-vt=x"}, "verbose=1 cache=true level=normal add: words=[a] tags=[x]"},
            // The last of a negatable pair wins, however often either is given.
            {{"--no-cache", "add", "a", "--cache", "--no-cache"},
             "verbose=0 cache=false level=normal add: words=[a]"},
            {{"--no-cache", "--no-cache", "add", "a", "--cache"},
             "verbose=0 cache=true level=normal add: words=[a]"},
            {{"add", "a", "--no-cache=false"},
             "unexpected value: unexpected value 'false' for '--no-cache' found; no more were expected"},
            {{"add", "a", "--cache=true"},
             "unexpected value: unexpected value 'true' for '--cache' found; no more were expected"},
            // A global option that sets a value is given once, on either side.
            {{"add", "a", "--level", "high"}, "verbose=0 cache=true level=high add: words=[a]"},
            {{"--level", "low", "add", "a", "--level", "high"},
             "argument conflict: the argument '--level <level>' cannot be used multiple times"},
            // A mistyped option below a subcommand is compared with the global ones above it too.
            {{"add", "a", "--verbos"},
             "unknown argument: unexpected argument '--verbos' found | tip: a similar argument exists: "
             "'--verbose'"},
            // A list of positional values lets options stand between its words, and "--" ends options.
            {{"add", "a", "-n", "-3", "b", "--", "-n"},
             "verbose=0 cache=true level=normal add: words=[a,b,-n] n=-3"},
            {{"add", "-n", "9", "a"}, "invalid value: invalid value '9' for '-n <n>': 9 is not in -5..=5"},
            {{"add"}, "missing required argument: the following required argument was not provided: <WORD>..."},
            {{"pick", "-4", "f"}, "verbose=0 cache=true level=normal pick: first=-4 file=f"},
            {{"-v"},
             "missing subcommand: 'tool' requires a subcommand but one was not provided | tip: subcommands: "
             "add, pick"},
        });
}

// A global value can be taken from the subcommand's Matches and again from the root's: each has
// its own, so removing one leaves the other. The count is 2 in both, one -v from each side of
// "add".
TEST(CmdlineActions, TheSubcommandsMatchesSeeGlobalValues) {
    const Command root = kinds_tree();
    const std::vector<std::string_view> argv = {"app", "-v", "--no-cache", "add", "a", "-v", "--level", "low"};
    auto result = cmdline::parse(root, argv);
    // std::get throws if the parse gave an Error, which ends the test as a failure.
    auto& matches = std::get<cmdline::Matches>(result);
    auto [name, add] = matches.remove_subcommand().value();
    EXPECT_EQ(add.remove_one<std::uint8_t>("verbose"), 2);
    EXPECT_EQ(add.remove_one<bool>("cache"), false);
    EXPECT_EQ(add.remove_one<std::string>("level"), "low");
    EXPECT_EQ(matches.remove_one<std::uint8_t>("verbose"), 2);

    // Every level below the declaring command sees the value, not only the next one.
    const Command deep = Command("app")
                             .arg(Arg("fast").long_name("fast").flag().global())
                             .arg(Arg("verbose").short_name('v').count().global())
                             .subcommand(Command("remote").subcommand(Command("prune")));
    // The two globals travel in opposite directions: --fast is given at the root and must reach
    // prune, two levels down, while -v is given after prune and must also be counted at the root.
    const std::vector<std::string_view> two_down = {"app", "--fast", "remote", "prune", "-v"};
    auto deep_result = cmdline::parse(deep, two_down);
    auto& root_matches = std::get<cmdline::Matches>(deep_result);
    // Each level's Matches has to be taken out of its parent first. The parents stay usable for
    // their own values, as the last two checks show.
    auto remote = root_matches.remove_subcommand().value().second;
    auto prune = remote.remove_subcommand().value().second;
    EXPECT_EQ(prune.remove_one<bool>("fast"), true);
    EXPECT_EQ(prune.remove_one<std::uint8_t>("verbose"), 1);
    EXPECT_EQ(remote.remove_one<bool>("fast"), true);
    EXPECT_EQ(root_matches.remove_one<std::uint8_t>("verbose"), 1);
}

// Ownership of a global's text has to pass on to the subcommand's Matches. If those only viewed
// the text held by the root's Matches or by the variable, the final check would read something
// else.
TEST(CmdlineActions, AGlobalValueFromTheEnvironmentOutlivesTheMatchesThatReadIt) {
    const Command root = kinds_tree();
    const std::vector<std::string_view> argv = {"app", "add", "a"};
    std::string variable = "high";
    const std::pair<std::string_view, std::string_view> variables[] = {{"APP_LEVEL", variable}};
    const cmdline::VariableList environment(variables);
    // Declared outside the block so that it outlives the parse result, which is destroyed at the
    // closing brace.
    std::optional<cmdline::Matches> add;
    {
        auto result = cmdline::parse(root, argv, environment);
        add = std::move(std::get<cmdline::Matches>(result).remove_subcommand().value().second);
    }
    // The new text is as long as "high", so a view still pointing at the variable would read
    // "xxxx" and fail the comparison below.
    variable.assign("xxxx");  // neither the variable nor the root's Matches hold the text now
    EXPECT_EQ(add->remove_one<std::string>("level"), "high");
}

// WhereDeclared changes where global values are found, not how they are gathered. The -v and
// --level after "add" still count, so the root has verbose 2 and level low, but the subcommand's
// Matches do not contain them.
TEST(CmdlineActions, GlobalValuesKeptWhereDeclaredStayWithTheirCommand) {
    const Command root = kinds_tree();
    const std::vector<std::string_view> argv = {"app", "-v", "add", "a", "-v", "--level", "low"};
    auto result = cmdline::parse(root, argv, cmdline::VariableList({}), cmdline::GlobalValues::WhereDeclared);
    auto& matches = std::get<cmdline::Matches>(result);
    EXPECT_EQ(matches.remove_one<std::uint8_t>("verbose"), 2);
    EXPECT_EQ(matches.remove_one<std::string>("level"), "low");
    EXPECT_EQ(matches.remove_one<bool>("cache"), true);
    auto [name, add] = matches.remove_subcommand().value();
    EXPECT_FALSE(add.contains("verbose"));
    EXPECT_FALSE(add.contains("level"));
    // The subcommand's own arguments are still recorded with it.
    EXPECT_EQ(add.remove_many<std::string>("words"), std::vector<std::string>{"a"});
}

// The order of precedence is the command line, then the variable, then the default. A value from a
// variable goes through the same checks as one from the line, but its error names the variable.
TEST(CmdlineActions, EnvironmentFallback) {
    const Command root = kinds_tree();
    check_lines(root,
                {{{"add", "a"}, "verbose=0 cache=true level=high add: words=[a]"},
                 {{"add", "a", "--level", "low"}, "verbose=0 cache=true level=low add: words=[a]"}},
                {{"APP_LEVEL", "high"}});
    // An empty variable counts as unset, so the default applies and no error about an empty level
    // is raised.
    check_lines(root, {{{"add", "a"}, "verbose=0 cache=true level=normal add: words=[a]"}}, {{"APP_LEVEL", ""}});
    check_lines(
        root,
        {{{"add", "a"},
          "invalid value: invalid value 'hgh' from the environment variable APP_LEVEL for '--level <level>'\n"
          "  [possible values: low, normal, high] | tip: a similar value exists: 'high'"},
         // The command line's value wins, and the variable is not even read.
         {{"add", "a", "--level", "low"}, "verbose=0 cache=true level=low add: words=[a]"}},
        {{"APP_LEVEL", "hgh"}});
    // A help request met while reading wins over a bad value from the environment.
    const Variables bad = {{"APP_LEVEL", "hgh"}};
    // The same bad variable as above fails this line without the -h. The request is met while the
    // words are read, and the bad value is not reported in its place.
    const std::vector<std::string_view> help = {"app", "add", "a", "-h"};
    EXPECT_EQ(std::get<cmdline::Error>(cmdline::parse(root, help, cmdline::VariableList(bad))).kind(),
              cmdline::ErrorKind::DisplayHelp);

    // One argument for each way a variable's text can be refused: a text must be UTF-8, a number
    // must fit its type, and a flag must be spelled out.
    const Command typed = Command("app")
                              .arg(Arg("name").long_name("name").env("APP_NAME"))
                              .arg(Arg("n").long_name("n").value_type(ValueType::U8).env("APP_N"))
                              .arg(Arg("fast").long_name("fast").flag().env("APP_FAST"));
    check_lines(typed, {{{}, "name=é n=7 fast=true"}}, {{"APP_NAME", "é"}, {"APP_N", "7"}, {"APP_FAST", "true"}});
    // The byte 0xFF occurs nowhere in valid UTF-8. It gives an error kind of its own, and the
    // message leaves the unreadable value out instead of quoting it.
    check_lines(typed,
                {{{},
                  "invalid UTF-8: invalid UTF-8 was detected in the value from the environment variable "
                  "APP_NAME of '--name <name>'"}},
                {{"APP_NAME", "\xff"}});
    check_lines(typed,
                {{{},
                  "invalid value: invalid value '300' from the environment variable APP_N for '--n <n>': "
                  "number too large: the largest allowed is 255"}},
                {{"APP_N", "300"}});
    // A variable that is merely set does not turn a flag on: it has to say 'true' or 'false'
    // exactly.
    check_lines(typed,
                {{{},
                  "invalid value: invalid value 'yes' from the environment variable APP_FAST for '--fast': "
                  "expected 'true' or 'false'"}},
                {{"APP_FAST", "yes"}});
}

// Every value knows where it came from: the command line with its word's place in argv (an
// attached value, a flag in a cluster and each of a list's values included), the environment or
// the default.
TEST(CmdlineActions, ValuesKnowTheirOrigin) {
    using cmdline::ValueSource;
    const Command root = kinds_tree();
    const Variables variables = {{"APP_LEVEL", "high"}};
    // Positions count from the program name at 0: -vv is 1, add 2, a 3, --tag=x,y 4, b 5, -n 6 and
    // 3 is 7.
    const std::vector<std::string_view> argv = {"app", "-vv", "add", "a", "--tag=x,y", "b", "-n", "3"};
    auto parsed =
        cmdline::parse(root, argv, cmdline::VariableList(variables), cmdline::GlobalValues::WhereDeclared);
    auto& matches = std::get<cmdline::Matches>(parsed);
    // Folds a missing origin into a pair that can be compared. 99 lies far beyond the eight words
    // of argv, so it cannot pass for a real place.
    const auto origin = [](const cmdline::Matches& m, std::string_view id, std::size_t index = 0) {
        const std::optional<cmdline::ValueOrigin> found = m.origin(id, index);
        return found ? std::pair(found->source, found->position) : std::pair(ValueSource::None, std::size_t{99});
    };
    EXPECT_EQ(origin(matches, "verbose"), std::pair(ValueSource::CommandLine, std::size_t{1}));
    // Values that no word gave report position 0, which is also the program name's place, so the
    // source has to be looked at before the position.
    EXPECT_EQ(origin(matches, "level"), std::pair(ValueSource::Environment, std::size_t{0}));
    EXPECT_EQ(origin(matches, "cache"), std::pair(ValueSource::Default, std::size_t{0}));
    const cmdline::Matches add = matches.remove_subcommand().value().second;
    EXPECT_EQ(origin(add, "words", 0), std::pair(ValueSource::CommandLine, std::size_t{3}));
    EXPECT_EQ(origin(add, "words", 1), std::pair(ValueSource::CommandLine, std::size_t{5}));
    // Index 1 is the piece "y". It shares position 4 with "x", since both were split from one
    // word.
    EXPECT_EQ(origin(add, "tags", 1), std::pair(ValueSource::CommandLine, std::size_t{4}));
    // The place is that of the value's word, 7, and not of the option before it, 6.
    EXPECT_EQ(origin(add, "n"), std::pair(ValueSource::CommandLine, std::size_t{7}));
    // An index past the last value and an identifier that was never declared both give no origin.
    EXPECT_FALSE(add.origin("n", 1).has_value());
    EXPECT_FALSE(add.origin("nothing").has_value());
}

// A bad value of a global argument's variable is found once the subcommand has taken its
// words; the error shows the usage of the command the line selected, as it does when the same
// value is given on the line.
TEST(CmdlineActions, EnvironmentErrorShowsTheSelectedCommandsUsage) {
    const Command root = kinds_tree();
    const Variables bad = {{"APP_LEVEL", "hgh"}};
    const std::vector<std::string_view> from_variable = {"app", "add", "a"};
    const std::vector<std::string_view> on_the_line = {"app", "add", "a", "--level", "hgh"};
    const auto told = std::get<cmdline::Error>(cmdline::parse(root, from_variable, cmdline::VariableList(bad)));
    const auto given = std::get<cmdline::Error>(cmdline::parse(root, on_the_line, cmdline::VariableList({})));
    // The literal pins the text; comparing the two errors alone would also pass if both showed the
    // same wrong usage.
    EXPECT_EQ(told.usage(), "Usage: app add [OPTIONS] <WORD>...");
    EXPECT_EQ(told.usage(), given.usage());
}

// The value read from the environment is held by the Matches, not by the environment.
TEST(CmdlineActions, EnvironmentValuesOutliveTheEnvironment) {
    const Command root = kinds_tree();
    const std::vector<std::string_view> argv = {"app", "add", "a"};
    // Kept outside the block so that the string, the pairs and the VariableList are all destroyed
    // before anything is read. The string itself is gone here, not just overwritten.
    std::optional<std::variant<cmdline::Matches, cmdline::Error>> result;
    {
        const std::string value = "low";
        const Variables variables = {{"APP_LEVEL", value}};
        result = cmdline::parse(root, argv, cmdline::VariableList(variables));
    }
    auto& matches = std::get<cmdline::Matches>(*result);
    auto add = matches.remove_subcommand().value().second;
    // The subcommand's Matches must be taken out first, as this replaces the object that held
    // them.
    matches = cmdline::Matches();  // the Matches the value was read into are gone too
    EXPECT_EQ(add.remove_one<std::string>("level"), "low");
}

// The subcommand's own options come first, then the globals from the root, then --help. Where no
// value name is declared the placeholder is the identifier, hence --tag <tags>. A negatable flag
// shares one row with its negation, and that widest row sets the column of the descriptions.
TEST(CmdlineActions, HelpShowsEachKind) {
    const Command root = kinds_tree();
    const std::vector<std::string_view> argv = {"app", "add", "--help"};
    const std::string help = parse_error(root, argv).value().message();
    EXPECT_EQ(help,
              "Adds\n\n"
              "Usage: app add [OPTIONS] <WORD>...\n\n"
              "Arguments:\n"
              "  <WORD>...\n\n"
              "Options:\n"
              "  -t, --tag <tags>\n"
              "  -n <n>\n"
              "  -v, --verbose...         More\n"
              "      --cache, --no-cache  Cache\n"
              "      --level <level>      How soon [env: APP_LEVEL] [default: normal]\n"
              "                           [possible values: low, normal, high]\n"
              "  -h, --help               Print help\n");
    // Help may name the variable but must not show what it holds. The value is also no allowed
    // level, so an error in place of the help would quote it and fail the check as well.
    const std::vector<std::string_view> with_value = {"app", "--help"};
    const Variables variables = {{"APP_LEVEL", "secret"}};
    const auto shown =
        std::get<cmdline::Error>(cmdline::parse(root, with_value, cmdline::VariableList(variables)));
    EXPECT_EQ(shown.message().find("secret"), std::string::npos);

    // The first page is the root's, where the global options are declared. In the roff text \fB
    // and \fR switch bold on and off and \- is a hyphen; the C++ literals double each backslash.
    const std::string page = cmdline::render_manpages(root).front().text;
    EXPECT_NE(page.find("\\fB\\-\\-cache\\fR, \\fB\\-\\-no\\-cache\\fR"), std::string::npos);
    EXPECT_NE(page.find("\\fB\\-\\-verbose\\fR..."), std::string::npos);
    EXPECT_NE(page.find("[env: APP_LEVEL] [default: normal] [possible values: low, normal, high]"),
              std::string::npos);
}

// A conflict is declared on one side but holds in either order, and its message starts with the
// argument that declares it. Only given values count: --all passes beside the default limit of 5
// but not beside --limit 3.
TEST(CmdlineActions, Relations) {
    const Command root = Command("app")
                             .arg(Arg("all").long_name("all").flag().conflicts_with("done"))
                             .arg(Arg("done").long_name("done").flag())
                             .arg(Arg("limit")
                                      .long_name("limit")
                                      .value_type(ValueType::U32)
                                      .default_value("5")
                                      .conflicts_with("all"))
                             .arg(Arg("purge").long_name("purge").flag().requires_arg("force"))
                             .arg(Arg("force").long_name("force").flag());
    check_lines(root,
                {
                    {{"--all", "--done"}, "argument conflict: the argument '--all' cannot be used with '--done'"},
                    {{"--done", "--all"}, "argument conflict: the argument '--all' cannot be used with '--done'"},
                    {{"--all"}, "all=true done=false limit=5 purge=false force=false"},  // a default is not given
                    {{"--limit", "3", "--all"},
                     "argument conflict: the argument '--limit <limit>' cannot be used with '--all'"},
                    {{"--purge"}, "missing required argument: the argument '--purge' requires '--force'"},
                    {{"--purge", "--force"}, "all=false done=false limit=5 purge=true force=true"},
                });

    // The four commands below cover the settings of a group: required asks for at least one
    // member, and multiple lifts the limit of one. The command is a named variable because
    // add_group is chained into the group's own setters and not into the command's.
    Command exactly_one = Command("app")
                              .arg(Arg("json").long_name("json").flag())
                              .arg(Arg("yaml").long_name("yaml").flag())
                              .arg(Arg("name").long_name("name"));
    // Required without multiple means exactly one. The flags' default of false does not satisfy
    // the group, so an empty line is refused.
    exactly_one.add_group("format").args({"json", "yaml"}).required(true);
    check_lines(
        exactly_one,
        {
            {{"--json"}, "json=true yaml=false"},
            {{}, "missing required argument: one of these arguments is required: '--json', '--yaml'"},
            {{"--yaml", "--json"}, "argument conflict: the argument '--yaml' cannot be used with '--json'"},
        });
    Command at_most_one =
        Command("app").arg(Arg("json").long_name("json").flag()).arg(Arg("name").long_name("name"));
    // With neither setting the group allows none or one.
    at_most_one.add_group("either").args({"json", "name"});
    check_lines(at_most_one, {{{}, "json=false"},
                              {{"--name", "x", "--json"},
                               "argument conflict: the argument '--name <name>' cannot be used with '--json'"}});
    Command any = Command("app").arg(Arg("json").long_name("json").flag()).arg(Arg("name").long_name("name"));
    // With multiple alone, members may be given together.
    any.add_group("any").args({"json", "name"}).multiple(true);
    check_lines(any, {{{"--name", "x", "--json"}, "json=true name=x"}});
    Command at_least_one =
        Command("app").arg(Arg("json").long_name("json").flag()).arg(Arg("name").long_name("name"));
    // Both settings together mean one or more: either member is enough, both are accepted, and
    // only the empty line fails.
    at_least_one.add_group("some").args({"json", "name"}).multiple(true).required(true);
    check_lines(
        at_least_one,
        {{{"--name", "x", "--json"}, "json=true name=x"},
         {{"--name", "x"}, "json=false name=x"},
         {{}, "missing required argument: one of these arguments is required: '--json', '--name <name>'"}});
}

TEST(CmdlineActions, DeclarationFaultsOfTheNewKinds) {
    struct Row {
        Arg arg;
        std::string_view fault;
    };
    // Each argument breaks a single rule, so that one fault is expected for it. An argument
    // without a long or short name is positional, which is why the bare "a" and "g" fail. The
    // default '10' fits an i8 but not the range 0..=9, so the range is checked on defaults too.
    const std::vector<Row> rows = {
        {Arg("c").long_name("c").count().value_type(ValueType::Text),
         "the counter 'c' must be a flag of an integer type"},
        {Arg("a").long_name("a").flag().append(), "'a' appends values but is not an option that takes one"},
        {Arg("a").append(), "'a' appends values but is not an option that takes one"},
        {Arg("d").long_name("d").flag().value_delimiter(','), "the flag 'd' takes no value to split"},
        {Arg("n").long_name("n").negatable(), "the negatable 'n' must be a flag with a long name"},
        {Arg("n").short_name('n').flag().negatable(), "the negatable 'n' must be a flag with a long name"},
        {Arg("m").long_name("m").multiple_values(), "'m' takes a list of positional values but is an option"},
        {Arg("g").global(), "the positional argument 'g' cannot be global"},
        {Arg("p").long_name("p").flag().possible_values(levels), "the flag 'p' takes no value to choose"},
        {Arg("r").long_name("r").range(1, 2), "'r' has a range but its values are not numbers"},
        {Arg("r").long_name("r").value_type(ValueType::I8).range(2, 1), "the range 2..=1 of 'r' is empty"},
        {Arg("x").long_name("x").conflicts_with("nothing"),
         "'x' refers to 'nothing', which is no argument of the command"},
        {Arg("x").long_name("x").requires_arg("nothing"),
         "'x' refers to 'nothing', which is no argument of the command"},
        {Arg("l").long_name("l").possible_values(levels).default_value("urgent"),
         "the default 'urgent' of 'l' is not a valid text: not one of its possible values"},
        {Arg("l").long_name("l").value_type(ValueType::I8).range(0, 9).default_value("10"),
         "the default '10' of 'l' is not a valid i8: 10 is not in 0..=9"},
        {Arg("l").long_name("l").flag().negatable().default_value("on"),
         "the default 'on' of 'l' is not a valid true/false: expected 'true' or 'false'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.fault));
        const std::vector<cmdline::DeclarationFault> faults =
            cmdline::check_declarations(Command("app").arg(row.arg));
        // ASSERT, not EXPECT: front() on an empty vector is undefined, so the test has to stop
        // here when no fault was found.
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults.front().problem, row.fault);
    }

    // Two faults at different levels: at the root, 'after' follows a positional that takes a list;
    // in the subcommand, 'view' reuses the short name of a global. Faults are gathered over the
    // whole tree, the root's before the subcommand's, and each text starts with the path of its
    // command.
    const Command clash = Command("app")
                              .arg(Arg("v").short_name('v').count().global())
                              .subcommand(Command("sub").arg(Arg("view").short_name('v').flag()))
                              .arg(Arg("rest").multiple_values())
                              .arg(Arg("after"));
    const std::vector<cmdline::DeclarationFault> faults = cmdline::check_declarations(clash);
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_EQ(cmdline::to_string(faults[0]),
              "app: the list of values 'rest' is not the last positional argument: 'after' follows it");
    EXPECT_EQ(cmdline::to_string(faults[1]),
              "app sub: 'view' has a name or identifier of the global 'v' of 'app'");
}

TEST(CmdlineActions, CompletionReadsWordsAsTheParserDoes) {
    struct Row {
        std::string_view line;
        std::string_view expected;
    };
    // The end of the line is the cursor, so a trailing space asks for a new word and none means
    // finishing the last one. An attached value is completed as the whole word, --level=high.
    // Options that may be repeated are offered again after use, while --level disappears once
    // given. In the last row -3 belongs to -n, so --l is completed as an option.
    const std::vector<Row> rows = {
        {"app add a --level ", "words: low normal high"},
        {"app add a --level=h", "words: --level=high"},
        {"app --level h", "words: high"},
        // Global options after the subcommand; counters, appended and negatable options again.
        {"app add a -v -t x --no-cache --", "words: --tag --verbose --cache --no-cache --level --help"},
        {"app add a --level low --", "words: --tag --verbose --cache --no-cache --help"},
        // A negative number is the signed positional's value, so the cursor is at the path.
        {"app pick -4 ", "files: |"},
        {"app pick -4 -- ", "files: |"},
        {"app add -n -3 --l", "words: --level"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line));
        EXPECT_EQ(completed(kinds_tree(), row.line), row.expected);
    }
    // Index 2 is the word being completed, counted from the program name at 0. Only "low" begins
    // with "l", and its candidate carries the description declared with that level.
    const cmdline::Completion described =
        cmdline::complete(kinds_tree(), std::vector<std::string_view>{"app", "--level", "l"}, 2);
    ASSERT_EQ(described.candidates.size(), 1U);
    EXPECT_EQ(described.candidates.front().description, "Whenever");
}

}  // namespace
}  // namespace cmdline_test

namespace cmdline_test {
namespace {

// The process environment as the engine reads it: UTF-8 everywhere, read in UTF-16 on Windows
// so that a value outside the code page arrives intact.
TEST(CmdlineEnvironment, ProcessValuesArriveIntact) {
#ifdef _WIN32
    // The three characters take two, three and four bytes in UTF-8, and the last needs a surrogate
    // pair in UTF-16. This call reports success with a nonzero value, setenv below with zero,
    // hence the opposite checks.
    ASSERT_NE(SetEnvironmentVariableW(L"CMDLINE_TEST_VALUE", L"\u00e9\u20ac\U0001F600"), 0);
#else
    // The final 1 replaces a value that is already set. The variable stays in the process after
    // this test.
    ASSERT_EQ(setenv("CMDLINE_TEST_VALUE", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 1), 0);
#endif
    // Both platforms must yield the same UTF-8 bytes. An unset name gives nullopt, which keeps it
    // apart from a variable that is set but empty.
    EXPECT_EQ(cmdline::process_environment().get("CMDLINE_TEST_VALUE"), "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(cmdline::process_environment().get("CMDLINE_TEST_UNSET"), std::nullopt);
}

}  // namespace
}  // namespace cmdline_test
