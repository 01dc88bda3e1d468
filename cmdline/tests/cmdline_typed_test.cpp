// SPDX-License-Identifier: MIT
// The typed front end as a program meets it: a tree derived from structs, the naming scheme and
// its overrides, and a Parser filling the structs, nested sets included.

#include <cmdline/typed.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace {

using namespace cmdline::rows;

// Checks that command trees derived from plain structs have the expected names and settings, and
// that parsing fills those structs. A struct gives its command's text in a constexpr declaration
// and, where it has fields, describes them in one table handed to the visitor it receives. Tool
// holds Add or Items, and Items holds Show or Clear, so a successful parse ends in nested
// variants. The tests read trees through Parser::command or command_tree, and parse results
// through a variant whose index 0 is the filled struct and index 1 the Error.
struct Add {
    std::string title_text;
    std::vector<std::string> more{};
    // The member starts at 0 while its option declares 3, so a parse without -p that yields 3
    // proves the declared default was applied.
    std::uint32_t priority = 0;
    // Stays empty when --output is not given. The equality checks below therefore also notice a
    // path set by mistake.
    std::optional<std::filesystem::path> save_to{};
    bool dry_run = false;

    // The alias is a second way to reach the command: looking up or typing "new" selects it, while
    // name() still gives "add-item".
    static constexpr cmdline::Declaration declaration{
        .name = "add-item", .about = "Add an item", .hidden_aliases = {"new"}};
    // The string given to each entry is the argument's id, and names are derived from it unless
    // overridden: dry_run becomes --dry-run, but save_to is reached as --output. Once the trailing
    // field has taken its first word, later words belong to it even if they look like options.
    static constexpr bool fields(auto&& each) {
        return table(each, positional<"title_text">(&Add::title_text).required(), trailing<"more">(&Add::more),
                     option<"priority">(&Add::priority).default_value(3).short_name('p'),
                     option<"save_to">(&Add::save_to).long_name("output").value_name("FILE").help("Where"),
                     flag<"dry_run">(&Add::dry_run));
    }
    friend bool operator==(const Add&, const Add&) = default;
};

struct Show {
    std::string mode;
    // variant_name replaces the id of the derived argument group, which is "Display" here. The
    // command is still found and typed as "show".
    static constexpr cmdline::Declaration declaration{.name = "show", .about = "Show", .variant_name = "Display"};
    static constexpr bool fields(auto&& each) {
        // The default makes the word optional, so a bare "show" parses and leaves mode at "all".
        return table(each, positional<"mode">(&Show::mode).default_value("all"));
    }
    friend bool operator==(const Show&, const Show&) = default;
};

// A command without arguments needs no fields function; its declaration is enough. Hidden commands
// can still be chosen, as "lenient clear" is below.
struct Clear {
    static constexpr cmdline::Declaration declaration{.name = "clear", .about = "Clear", .hidden = true};
    friend bool operator==(const Clear&, const Clear&) = default;
};

// A set that is a plain std::variant, held by a command of its own.
struct Items {
    // A plain variant has no empty state, so the derived command requires a subcommand.
    std::variant<Show, Clear> command;
    static constexpr cmdline::Declaration declaration{.name = "items", .about = "Items"};
    static constexpr bool fields(auto&& each) { return table(each, subcommands<"command">(&Items::command)); }
    friend bool operator==(const Items&, const Items&) = default;
};

// Tool has no equality operator, so the tests take the command out of it and compare that.
struct Tool {
    std::variant<Add, Items> command;
    static constexpr cmdline::Declaration declaration{.name = "tool", .about = "A tool", .version = "1.2"};
    static constexpr bool fields(auto&& each) { return table(each, subcommands<"command">(&Tool::command)); }
};

// Without a set the root needs no subcommand.
struct Lenient {
    // The optional around the variant is what makes the subcommand not required: having chosen
    // nothing can be represented as an empty field.
    std::optional<std::variant<Show, Clear>> command;
    static constexpr cmdline::Declaration declaration{.name = "lenient", .about = "Lenient"};
    static constexpr bool fields(auto&& each) { return table(each, subcommands<"command">(&Lenient::command)); }
};

// One parser is kept for each Root and reused between calls. The span borrows the initializer
// list's array, which lives until the caller's full expression ends, so results kept longer need
// their own text, as the structs' strings have.
template <class Root> std::variant<Root, cmdline::Error> parse(std::initializer_list<std::string_view> words) {
    static const cmdline::Parser<Root> parser;
    return parser.parse(std::span<const std::string_view>(words.begin(), words.size()));
}

// A parser is a constant: its tree is made by the compiler, before the program starts.
constinit const cmdline::Parser<Tool> tool_parser;
// Subcommands follow the order of the variant's alternatives: Add is 0 and Items is 1, and inside
// Items, Clear is 1. Reordering a variant breaks these assertions at build time.
static_assert(tool_parser.command().subcommands().size() == 2);
static_assert(tool_parser.command().subcommands()[0].aliases()[0] == "new");
static_assert(tool_parser.command().subcommands()[1].subcommands()[1].is_hidden());

// Two trees read alike: every text, setting, argument, group and subcommand, in order.
void expect_same_tree(const cmdline::Command& made, const cmdline::Command& built) {
    // Traces stack up through the recursion, so a mismatch deep in the tree is reported with the
    // names of the commands above it.
    SCOPED_TRACE(built.name());
    EXPECT_EQ(made.name(), built.name());
    EXPECT_EQ(made.about(), built.about());
    EXPECT_EQ(made.long_about(), built.long_about());
    EXPECT_EQ(made.version(), built.version());
    EXPECT_EQ(made.is_hidden(), built.is_hidden());
    EXPECT_EQ(made.is_subcommand_required(), built.is_subcommand_required());
    EXPECT_EQ(made.is_arg_required_else_help(), built.is_arg_required_else_help());
    EXPECT_TRUE(std::ranges::equal(made.aliases(), built.aliases()));
    // The sizes must be asserted before indexing, or a shorter list would be read past its end. A
    // fatal failure leaves this call only; the caller goes on with the next sibling.
    ASSERT_EQ(made.args().size(), built.args().size());
    // Addresses are compared, not contents: both trees must refer to the same Arg objects, and a
    // tree holding equal copies would fail.
    for (std::size_t i = 0; i < made.args().size(); ++i) EXPECT_EQ(&made.args()[i], &built.args()[i]);
    ASSERT_EQ(made.groups().size(), built.groups().size());
    for (std::size_t i = 0; i < made.groups().size(); ++i) {
        EXPECT_EQ(made.groups()[i].id(), built.groups()[i].id());
        EXPECT_TRUE(std::ranges::equal(made.groups()[i].members(), built.groups()[i].members()));
        EXPECT_EQ(made.groups()[i].is_required(), built.groups()[i].is_required());
    }
    ASSERT_EQ(made.subcommands().size(), built.subcommands().size());
    // This iterator advances in step with the loop and stays in range because the sizes were just
    // asserted equal. The recursion ends at commands without subcommands.
    auto built_child = built.subcommands().begin();
    for (const cmdline::Command& child : made.subcommands()) expect_same_tree(child, *built_child++);
}

TEST(Typed, TheCompilersTreeIsTheOneTheBuilderMakes) {
    expect_same_tree(tool_parser.command(), cmdline::command_tree<Tool>());
    // Both temporaries live until the end of this full expression, so the references passed to the
    // comparison stay valid during the call.
    expect_same_tree(cmdline::Parser<Lenient>().command(), cmdline::command_tree<Lenient>());
    // A copy of the constant tree is a builder's tree, which may grow.
    cmdline::Command copy = tool_parser.command();
    copy.add_subcommand("extra");
    ASSERT_EQ(copy.subcommands().size(), 3u);
    // The copy brought the nested levels along, not just the direct children.
    EXPECT_EQ(copy.subcommands()[1].subcommands()[0].name(), "show");
    EXPECT_EQ(copy.subcommands()[2].name(), "extra");
    EXPECT_EQ(tool_parser.command().subcommands().size(), 2u);
}

// Named for the ThreadSanitizer run: one constant parser, several threads parsing at once.
TEST(Concurrency, OneTypedParserServesSeveralThreadsAtOnce) {
    const std::vector<std::vector<std::string_view>> lines = {
        {"tool", "new", "buy", "-p", "7", "milk"},
        {"tool", "items", "show", "some"},
        {"tool", "add-item"},
        {"tool", "items", "--bogus"},
    };
    // Reduces a parse to one string that can be compared: the rendered error, the title followed
    // by the priority ("buy" and 7 give "buy7"), or the mode. It runs on several threads at once,
    // which works because it reads shared constants and keeps its results local.
    auto outcome = [&](std::size_t line) {
        std::variant<Tool, cmdline::Error> parsed = tool_parser.parse(lines[line], cmdline::VariableList({}));
        if (const auto* error = std::get_if<cmdline::Error>(&parsed)) return error->render();
        const auto& command = std::get<Tool>(parsed).command;
        if (const auto* add = std::get_if<Add>(&command)) return add->title_text + std::to_string(add->priority);
        // std::get throws if the command is Clear. No entry of lines names it; adding one needs a
        // branch here.
        return std::get<Show>(std::get<Items>(command).command).mode;
    };
    // The expected strings are made on this thread before the others start, as the baseline for
    // the concurrent runs.
    std::vector<std::string> expected;
    for (std::size_t line = 0; line < lines.size(); ++line) expected.push_back(outcome(line));
    EXPECT_EQ(expected[0], "buy7");
    EXPECT_EQ(expected[1], "some");

    // Sized once before the threads start, since each thread holds a reference to its own element.
    // Separate vectors mean the appends need no lock.
    std::vector<std::vector<std::string>> seen(4);
    std::vector<std::thread> threads;
    for (std::vector<std::string>& mine : seen)
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                for (std::size_t line = 0; line < lines.size(); ++line) mine.push_back(outcome(line));
        });
    // Joining comes before reading: it makes the threads' writes visible here and ends their use
    // of the captured locals.
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<std::string>& mine : seen)
        for (std::size_t i = 0; i < mine.size(); ++i) ASSERT_EQ(mine[i], expected[i % lines.size()]);
}

TEST(Typed, TreeFollowsTheNamingSchemeAndItsOverrides) {
    const cmdline::Command tree = cmdline::command_tree<Tool>();
    EXPECT_EQ(tree.version(), "1.2");
    EXPECT_TRUE(tree.is_subcommand_required());
    EXPECT_TRUE(tree.is_arg_required_else_help());
    // The alias leads to the command itself, not to a separate entry. The reference points into
    // tree, which must outlive it.
    const cmdline::Command& add = *tree.find_subcommand("new");
    EXPECT_EQ(add.name(), "add-item");
    EXPECT_TRUE(add.groups().empty());  // a group of every argument only when asked for
    const cmdline::Command grouped =
        cmdline::command_tree<Tool>(std::pmr::get_default_resource(), cmdline::VariantGroups::Derived);
    const cmdline::Command& grouped_add = *grouped.find_subcommand("new");
    ASSERT_EQ(grouped_add.groups().size(), 1u);
    EXPECT_EQ(grouped_add.groups()[0].id(), "AddItem");
    // The derived group covers each field of Add, whether positional, trailing, option or flag,
    // which makes five.
    EXPECT_EQ(grouped_add.groups()[0].members().size(), 5u);

    const cmdline::Arg& title = *add.find_arg("title_text");
    EXPECT_TRUE(title.is_positional());
    EXPECT_TRUE(title.is_required());
    // The value name is the id in capitals with its underscore kept, whereas a long option name
    // turns the underscore into a hyphen.
    EXPECT_EQ(title.value_name(), "TITLE_TEXT");
    EXPECT_TRUE(add.find_arg("more")->is_trailing());
    const cmdline::Arg& priority = *add.find_short('p');
    EXPECT_EQ(priority.long_name(), "priority");
    // The value type comes from the member's C++ type: std::uint32_t gives U32, and an optional
    // path below gives Path, as if the optional were not there.
    EXPECT_EQ(priority.value_type(), cmdline::ValueType::U32);
    // The number 3 given in the table is held as text.
    EXPECT_EQ(priority.default_value(), "3");
    const cmdline::Arg& save_to = *add.find_arg("save_to");
    EXPECT_EQ(save_to.long_name(), "output");
    EXPECT_EQ(save_to.value_name(), "FILE");
    EXPECT_EQ(save_to.value_type(), cmdline::ValueType::Path);
    EXPECT_EQ(add.find_long("dry-run")->is_flag(), true);

    const cmdline::Command& items = *tree.find_subcommand("items");
    EXPECT_TRUE(items.is_subcommand_required());
    EXPECT_TRUE(items.find_subcommand("clear")->is_hidden());
    EXPECT_EQ(grouped.find_subcommand("items")->find_subcommand("show")->groups()[0].id(), "Display");
    EXPECT_TRUE(items.find_subcommand("clear")->groups().empty());
}

TEST(Typed, ParseFillsTheChosenCommands) {
    auto added = parse<Tool>({"tool", "new", "buy", "-p", "7", "milk", "--dry-run", "now"});
    // The streamed part is evaluated only when the assertion fails. On success std::get<1> would
    // throw, because the variant then holds the struct.
    ASSERT_EQ(added.index(), 0u) << std::get<1>(added).render();
    // "milk" opens the trailing field, so the "--dry-run" after it is kept as text and the flag
    // stays false.
    EXPECT_EQ(std::get<Add>(std::get<0>(added).command),
              (Add{.title_text = "buy", .more = {"milk", "--dry-run", "now"}, .priority = 7}));

    auto defaults = parse<Tool>({"tool", "add-item", "x", "--output", "f", "--dry-run"});
    ASSERT_EQ(defaults.index(), 0u) << std::get<1>(defaults).render();
    // Here --dry-run comes before any trailing word and is read as the flag.
    EXPECT_EQ(std::get<Add>(std::get<0>(defaults).command),
              (Add{.title_text = "x", .priority = 3, .save_to = std::filesystem::path("f"), .dry_run = true}));

    auto nested = parse<Tool>({"tool", "items", "show"});
    ASSERT_EQ(nested.index(), 0u) << std::get<1>(nested).render();
    EXPECT_EQ(std::get<Items>(std::get<0>(nested).command), Items{Show{"all"}});
}

TEST(Typed, FailuresAreTheParsersAndCarryUsage) {
    auto missing = parse<Tool>({"tool", "add-item"});
    ASSERT_EQ(missing.index(), 1u);
    EXPECT_EQ(std::get<1>(missing).kind(), cmdline::ErrorKind::MissingRequiredArgument);
    EXPECT_TRUE(std::get<1>(missing).usage().has_value());

    auto alone = parse<Tool>({"tool", "items"});
    ASSERT_EQ(alone.index(), 1u);
    // A bare "items" asks for help instead of reporting MissingSubcommand, in keeping with its
    // is_arg_required_else_help setting.
    EXPECT_EQ(std::get<1>(alone).kind(), cmdline::ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
}

TEST(Typed, AnOptionalSetNeedsNoSubcommand) {
    const cmdline::Command tree = cmdline::command_tree<Lenient>();
    EXPECT_FALSE(tree.is_subcommand_required());
    EXPECT_TRUE(tree.is_arg_required_else_help());

    // "--" names neither an argument nor a subcommand, so it counts as nothing given even though
    // the set is optional.
    auto none = parse<Lenient>({"lenient", "--"});
    ASSERT_EQ(none.index(), 1u);  // nothing at all shows help
    auto chosen = parse<Lenient>({"lenient", "clear"});
    ASSERT_EQ(chosen.index(), 0u) << std::get<1>(chosen).render();
    EXPECT_EQ(std::get<0>(chosen).command, (std::variant<Show, Clear>(Clear{})));

    // Matches naming no command of the set leave the field empty.
    cmdline::Matches empty;
    Lenient lenient;
    // fill is called directly, without a parser's checks before it. An empty result means success.
    EXPECT_FALSE(cmdline::fill(empty, lenient).has_value());
    EXPECT_FALSE(lenient.command.has_value());
    // A set that must be chosen says so.
    Tool tool;
    // The variant in Tool always holds some alternative, so leaving it untouched would look like a
    // choice of Add. The missing command has to come back as an error.
    const std::optional<cmdline::Error> failure = cmdline::fill(empty, tool);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), cmdline::ErrorKind::MissingSubcommand);
}

}  // namespace
