// SPDX-License-Identifier: MIT
// The typed rows of the argument kinds beyond set: what each fills, and the failures the parse
// gives for them. The example program's contract covers the kinds it uses end to end; these
// are the forms it does not take (optional and listed enums, signed defaults, the program's
// own parser, groups).

#include <cmdline/typed.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace cmdline::rows;

// Runs command lines and environment values through typed parsers and checks the struct that comes
// back, or the error. Each command struct pairs plain members with a declaration and a fields
// function, whose rows bind options, flags, counts and positionals to those members; a nested
// command is a variant member. Parser derives a Command tree from these, and its parse returns
// either the filled struct or an Error. The word list starts with the program's name, and the
// environment is passed in as a VariableList, so each case states its own variables.
enum class Level : std::uint8_t { Low, Mid, High };
// Ties each enumerator to the word that selects it, with an optional help text. The order here is
// the order of possible_values() in the tree, where index 2 is High. Being constexpr lets the
// table serve as a template argument in the rows below.
inline constexpr auto levels =
    cmdline::choices<Level>({{Level::Low, "low", "Quiet"}, {Level::Mid, "mid"}, {Level::High, "high", "Loud"}});

// Returns either the converted value or a refusal, whose text ends up in the message of the parse
// error: "abc" has three letters and is refused, "ab" passes.
cmdline::ParsedAs<std::string> even_text(std::string_view word) {
    if (word.size() % 2 == 0) return std::string(word);
    return cmdline::ParsedAs<std::string>::refused("an odd number of letters");
}

// One command with a field for each form under test. A field whose option is absent keeps its
// initializer, except offset, whose row declares a default of -3. The optional members tell an
// absent option from a given one.
struct Knobs {
    std::uint16_t loud = 0;
    bool cache = false;
    std::vector<std::int32_t> deltas{};
    std::optional<Level> level{};
    std::vector<Level> also{};
    std::int16_t offset = 0;
    std::optional<double> ratio{};
    std::optional<std::string> word{};
    bool json = false;
    bool text = false;
    std::vector<std::uint64_t> ids{};

    static constexpr cmdline::Declaration declaration{.name = "knobs", .about = "Knobs"};
    // Rows refer to members by pointer, so the table can be walked without a Knobs object. The
    // name in a row also gives the long option, as "loud" gives --loud.
    static constexpr bool fields(auto&& each) {
        // Ranges include both ends: an offset of -10 is taken and 11 is refused. Only deltas
        // splits a word at commas; also takes one value each time it is given. The format group
        // makes --json and --text exclude each other.
        return table(each, count<"loud">(&Knobs::loud).short_name('l'), negatable<"cache">(&Knobs::cache),
                     append<"deltas">(&Knobs::deltas).delimiter_char(','),
                     option<"level">(&Knobs::level).possible_values<levels>().env("KNOBS_LEVEL"),
                     append<"also">(&Knobs::also).possible_values<levels>(),
                     option<"offset">(&Knobs::offset).range(-10, 10).default_value(-3),
                     option<"ratio">(&Knobs::ratio).range(0.0, 1.5),
                     option<"word">(&Knobs::word).value_parser(&even_text), flag<"json">(&Knobs::json),
                     flag<"text">(&Knobs::text), group<"format", "json", "text">(),
                     positionals<"ids">(&Knobs::ids));
    }
    // Comparing whole structs also catches a parse that writes to a field its words never named.
    friend bool operator==(const Knobs&, const Knobs&) = default;
};

// The group is required, so one of its members must be given, and the conflict on right rules out
// giving both.
struct Pick {
    bool left = false;
    bool right = false;
    static constexpr cmdline::Declaration declaration{.name = "pick", .about = "Pick"};
    static constexpr bool fields(auto&& each) {
        return table(each, flag<"left">(&Pick::left), flag<"right">(&Pick::right).conflicts_with<"left">(),
                     group<"side", "left", "right">().required());
    }
};

// exec [-C DIR] <COMMAND>...: the program to run and its arguments, whatever they look like.
struct Exec {
    std::optional<std::filesystem::path> dir{};
    std::vector<std::string> command{};
    static constexpr cmdline::Declaration declaration{.name = "exec", .about = "Exec"};
    static constexpr bool fields(auto&& each) {
        // Options of exec itself, such as -C, must come before the first word of the command. From
        // that word on, the rest goes into the list, even words that look like options.
        return table(each, option<"dir">(&Exec::dir).short_name('C'),
                     trailing<"command">(&Exec::command).required());
    }
};

// dose [--amount <AMOUNT>]: a double whose default is written as a decimal text.
struct Dose {
    double amount = 0;
    static constexpr cmdline::Declaration declaration{.name = "dose", .about = "Dose"};
    static constexpr bool fields(auto&& each) {
        // The default is written as text: the tree and the help show exactly "2.5", and the field
        // receives the converted number when the option is absent.
        return table(each, option<"amount">(&Dose::amount).default_value("2.5").range(0.0, 10.0).help("How much"));
    }
};

// vcs [-v]... remote [--origin <ORIGIN>] prune [--dry]: global options at two levels, given
// anywhere below the command that declares them.
struct Prune {
    bool dry = false;
    static constexpr cmdline::Declaration declaration{.name = "prune", .about = "Prune"};
    static constexpr bool fields(auto&& each) { return table(each, flag<"dry">(&Prune::dry)); }
};

struct Remote {
    std::optional<std::string> origin{};
    // With a single alternative the variant holds a Prune from the start, so std::get cannot fail
    // on it.
    std::variant<Prune> command{};
    static constexpr cmdline::Declaration declaration{.name = "remote", .about = "Remote"};
    static constexpr bool fields(auto&& each) {
        // Being global, --origin may also follow prune, and it still fills this member of Remote.
        return table(each, option<"origin">(&Remote::origin).global(), subcommands<"command">(&Remote::command));
    }
};

struct Vcs {
    std::uint8_t verbose = 0;
    std::variant<Remote> command{};
    static constexpr cmdline::Declaration declaration{.name = "vcs", .about = "Vcs"};
    static constexpr bool fields(auto&& each) {
        // Occurrences add up across the levels: one -v after each of vcs, remote and prune gives
        // 3.
        return table(each, count<"verbose">(&Vcs::verbose).short_name('v').global(),
                     subcommands<"command">(&Vcs::command));
    }
};

// Puts the program's name in front, so the cases list only the words after it. The parser is
// static, so its tree is built once and shared by the calls.
std::variant<Knobs, cmdline::Error> parse_knobs(
    std::vector<std::string_view> words, std::vector<std::pair<std::string_view, std::string_view>> env = {}) {
    static const cmdline::Parser<Knobs> parser;
    words.insert(words.begin(), "knobs");
    return parser.parse(words, cmdline::VariableList(env));
}

TEST(TypedKinds, EachKindFillsItsField) {
    struct Case {
        std::vector<std::string_view> words;
        Knobs expected;
    };
    // The default of -3 has to be spelled out in each expected value that does not set offset. In
    // the second case -lll counts three and --loud one more, giving 4. Of --cache and --no-cache
    // the last one given wins, and a value such as -3 is taken although it starts with a dash.
    const Case cases[] = {
        {{}, Knobs{.offset = -3}},
        {{"-lll", "--loud"}, Knobs{.loud = 4, .offset = -3}},
        {{"--cache", "--no-cache", "--cache"}, Knobs{.cache = true, .offset = -3}},
        {{"--deltas=-1,2", "--deltas", "-3"}, Knobs{.deltas = {-1, 2, -3}, .offset = -3}},
        {{"--level", "high", "--also", "low", "--also", "mid"},
         Knobs{.level = Level::High, .also = {Level::Low, Level::Mid}, .offset = -3}},
        {{"--offset", "-10", "--ratio", "1.5"}, Knobs{.offset = -10, .ratio = 1.5}},
        {{"--word", "ab"}, Knobs{.offset = -3, .word = "ab"}},
        {{"1", "--json", "2"}, Knobs{.offset = -3, .json = true, .ids = {1, 2}}},
    };
    for (const Case& c : cases) {
        std::variant<Knobs, cmdline::Error> parsed = parse_knobs(c.words);
        // The streamed message is evaluated only when the assertion fails. Otherwise std::get
        // would throw, as the variant then holds no Error.
        ASSERT_TRUE(std::holds_alternative<Knobs>(parsed))
            << c.words.size() << " words: " << std::get<cmdline::Error>(parsed).message();
        EXPECT_TRUE(std::get<Knobs>(parsed) == c.expected) << c.words.size() << " words";
    }
}

TEST(TypedKinds, ACountStopsAtItsTypesMaximum) {
    // More than the 65535 a std::uint16_t can hold. A count that wrapped around would end at 70000
    // - 65536 = 4464.
    const std::string many(70'000, 'l');
    // Needs a name of its own because the word list holds only views, which must stay valid
    // through the parse.
    const std::string cluster = "-" + many;
    std::variant<Knobs, cmdline::Error> parsed = parse_knobs({cluster});
    ASSERT_TRUE(std::holds_alternative<Knobs>(parsed));
    EXPECT_EQ(std::get<Knobs>(parsed).loud, 65535);
}

TEST(TypedKinds, RefusedValuesNameTheirReason) {
    struct Case {
        std::vector<std::string_view> words;
        std::vector<std::pair<std::string_view, std::string_view>> env;
        std::string_view in_message;
    };
    // Each text is the part of the message that tells the user what was wrong: the word, the
    // allowed range, the parser's own reason, or the variable a bad value came from. "loud" is
    // refused because it matches a help text in levels, not one of the names.
    const Case cases[] = {
        {{"--level", "hig"}, {}, "'hig'"},
        {{"--offset", "11"}, {}, "-10..=10"},
        {{"--ratio", "2"}, {}, "0..=1.5"},
        {{"--word", "abc"}, {}, "an odd number of letters"},
        {{}, {{"KNOBS_LEVEL", "loud"}}, "KNOBS_LEVEL"},
        {{"--json", "--text"}, {}, "cannot be used with"},
    };
    for (const Case& c : cases) {
        std::variant<Knobs, cmdline::Error> parsed = parse_knobs(c.words, c.env);
        ASSERT_TRUE(std::holds_alternative<cmdline::Error>(parsed)) << c.in_message;
        EXPECT_NE(std::get<cmdline::Error>(parsed).message().find(c.in_message), std::string::npos)
            << std::get<cmdline::Error>(parsed).message();
    }
}

// The command line comes first: the variable's "mid" is used when --level is absent and ignored
// when "low" is given.
TEST(TypedKinds, TheEnvironmentFillsWhatTheCommandLineLeavesOut) {
    std::variant<Knobs, cmdline::Error> from_env = parse_knobs({}, {{"KNOBS_LEVEL", "mid"}});
    ASSERT_TRUE(std::holds_alternative<Knobs>(from_env));
    EXPECT_EQ(std::get<Knobs>(from_env).level, Level::Mid);
    std::variant<Knobs, cmdline::Error> given = parse_knobs({"--level", "low"}, {{"KNOBS_LEVEL", "mid"}});
    ASSERT_TRUE(std::holds_alternative<Knobs>(given));
    EXPECT_EQ(std::get<Knobs>(given).level, Level::Low);
}

TEST(TypedKinds, TreeCarriesDefaultsChoicesAndGroups) {
    const cmdline::Parser<Knobs> parser;
    const cmdline::Command& tree = parser.command();
    // Declared as the number -3, but kept in the tree as text.
    EXPECT_EQ(tree.find_arg("offset")->default_value(), "-3");
    ASSERT_EQ(tree.find_arg("level")->possible_values().size(), 3u);
    EXPECT_EQ(tree.find_arg("level")->possible_values()[2].help.view(), "Loud");
    std::vector<const cmdline::ArgGroup*> groups;
    for (const cmdline::ArgGroup& group : tree.groups()) groups.push_back(&group);
    ASSERT_EQ(groups.size(), 1u);  // the declared one only
    EXPECT_EQ(groups[0]->id(), "format");
    EXPECT_EQ(groups[0]->members().size(), 2u);
    EXPECT_FALSE(groups[0]->is_multiple());
    EXPECT_FALSE(groups[0]->is_required());
}

TEST(TypedKinds, ARequiredGroupNeedsExactlyOne) {
    const cmdline::Parser<Pick> parser;
    // These words go straight to the parser, without parse_knobs, so they include the program's
    // name.
    const std::string_view none[] = {"pick"};
    const std::string_view one[] = {"pick", "--right"};
    EXPECT_TRUE(std::holds_alternative<cmdline::Error>(parser.parse(none, cmdline::VariableList({}))));
    std::variant<Pick, cmdline::Error> picked = parser.parse(one, cmdline::VariableList({}));
    ASSERT_TRUE(std::holds_alternative<Pick>(picked));
    EXPECT_TRUE(std::get<Pick>(picked).right);
}

TEST(TypedKinds, AGlobalFieldIsFilledWhereverItsOptionIsGiven) {
    const cmdline::Parser<Vcs> parser;
    struct Case {
        std::vector<std::string_view> words;
        std::uint8_t verbose;
        std::optional<std::string> origin;
        bool dry;
    };
    // The second case gives both global options after the innermost command, and each value must
    // still reach the struct that declares it.
    const Case cases[] = {
        {{"vcs", "remote", "prune"}, 0, std::nullopt, false},
        {{"vcs", "remote", "prune", "--origin", "x", "-v", "--dry"}, 1, "x", true},
        {{"vcs", "-v", "remote", "--origin", "y", "-v", "prune", "-v"}, 3, "y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.size());
        std::variant<Vcs, cmdline::Error> parsed = parser.parse(c.words, cmdline::VariableList({}));
        ASSERT_TRUE(std::holds_alternative<Vcs>(parsed)) << std::get<cmdline::Error>(parsed).message();
        const Vcs& vcs = std::get<Vcs>(parsed);
        const Remote& remote = std::get<Remote>(vcs.command);
        EXPECT_EQ(vcs.verbose, c.verbose);
        EXPECT_EQ(remote.origin, c.origin);
        EXPECT_EQ(std::get<Prune>(remote.command).dry, c.dry);
    }
}

TEST(TypedKinds, ADoubleDefaultIsItsDecimalText) {
    const cmdline::Parser<Dose> parser;
    EXPECT_EQ(parser.command().find_arg("amount")->default_value(), "2.5");
    EXPECT_NE(cmdline::render_help(parser.command(), std::vector<std::string_view>{"dose"}).find("[default: 2.5]"),
              std::string::npos);
    const std::string_view absent[] = {"dose"};
    const std::string_view given[] = {"dose", "--amount", "1e-1"};
    const std::string_view outside[] = {"dose", "--amount", "12.5"};
    std::variant<Dose, cmdline::Error> from_default = parser.parse(absent, cmdline::VariableList({}));
    ASSERT_TRUE(std::holds_alternative<Dose>(from_default));
    // An exact comparison works because 2.5 has an exact binary form. The 0.1 below has none, so
    // there the word must convert to the same nearest double as the literal.
    EXPECT_EQ(std::get<Dose>(from_default).amount, 2.5);
    std::variant<Dose, cmdline::Error> from_word = parser.parse(given, cmdline::VariableList({}));
    ASSERT_TRUE(std::holds_alternative<Dose>(from_word));
    EXPECT_EQ(std::get<Dose>(from_word).amount, 0.1);
    EXPECT_TRUE(std::holds_alternative<cmdline::Error>(parser.parse(outside, cmdline::VariableList({}))));
}

TEST(TypedKinds, ARequiredTrailingListNeedsAWordAndTakesEveryOneAfter) {
    // A tree derived in an arena is left to it: a buffer too small for it makes the arena draw
    // on the heap too, which it gives back when it goes (the leak checker sees to that).
    std::array<std::byte, 256> buffer;
    // Declared before the parser, so that it is destroyed after the tree that lives in it.
    std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
    const cmdline::Parser<Exec> parser(arena);
    struct Case {
        std::vector<std::string_view> words;
        std::vector<std::string> command;  // empty: the parse fails
    };
    // The first three cases leave the list empty: -C uses up its own value, and "--" only ends the
    // options. That separator is not stored when a command follows it, while a lone "-" counts as
    // an ordinary word.
    const Case cases[] = {
        {{"exec"}, {}},
        {{"exec", "-C", "/tmp"}, {}},
        {{"exec", "--"}, {}},
        {{"exec", "make", "-j2", "--dir", "x"}, {"make", "-j2", "--dir", "x"}},
        {{"exec", "-C", "/tmp", "--", "--weird", "-x"}, {"--weird", "-x"}},
        {{"exec", "-"}, {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.size());
        std::variant<Exec, cmdline::Error> parsed = parser.parse(c.words, cmdline::VariableList({}));
        // An empty expected list marks a case that must fail, and fail for the missing command
        // rather than for some other reason.
        if (c.command.empty()) {
            ASSERT_TRUE(std::holds_alternative<cmdline::Error>(parsed));
            EXPECT_EQ(std::get<cmdline::Error>(parsed).kind(), cmdline::ErrorKind::MissingRequiredArgument);
            EXPECT_NE(std::get<cmdline::Error>(parsed).message().find("<COMMAND>..."), std::string::npos);
        } else {
            ASSERT_TRUE(std::holds_alternative<Exec>(parsed));
            EXPECT_EQ(std::get<Exec>(parsed).command, c.command);
        }
    }
    EXPECT_TRUE(parser.command().find_arg("command")->is_required());
}

}  // namespace
