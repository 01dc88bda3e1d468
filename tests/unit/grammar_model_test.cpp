// SPDX-License-Identifier: MIT
// The command tree that the declarations give: the settings of the root and of "live", hidden
// commands, aliases and the one short option, the groups the naming scheme derives, the
// commands the model's variants give.

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/declaration.hpp>
#include <kiv/model.hpp>
#include <kiv/version.hpp>

#include <cmdline/arg.hpp>
#include <cmdline/check.hpp>
#include <cmdline/command.hpp>
#include <cmdline/typed_tree.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

const cmdline::Command& live_of(const cmdline::Command& root) {
    const cmdline::Command* live = root.find_subcommand("live");
    if (live == nullptr) throw std::logic_error("no live command");
    return *live;
}

std::vector<std::string_view> subcommand_names(const cmdline::Command& command) {
    std::vector<std::string_view> names;
    for (const cmdline::Command& child : command.subcommands()) names.push_back(child.name());
    return names;
}

// The command names of a set's variants, in order.
template <class Set> std::vector<std::string_view> variant_names() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::vector<std::string_view>{
            std::variant_alternative_t<I, typename Set::variant>::declaration.name.view()...};
    }
    (std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

TEST(GrammarModel, RootAndLiveSettings) {
    const cmdline::Command root = kiv::build_command();
    EXPECT_EQ(root.name(), "kiv");
    EXPECT_EQ(root.about(), "Carrier kiv messaging for Claude Code");
    EXPECT_EQ(root.version(), kiv::version);
    EXPECT_TRUE(root.is_arg_required_else_help());
    EXPECT_FALSE(root.is_subcommand_required());
    EXPECT_TRUE(root.args().empty());
    ASSERT_EQ(root.groups().size(), 1u);
    EXPECT_EQ(root.groups().front().id(), "Cli");
    EXPECT_TRUE(root.groups().front().members().empty());
    EXPECT_TRUE(root.groups().front().is_multiple());
    EXPECT_FALSE(root.groups().front().is_required());

    const cmdline::Command& live = live_of(root);
    EXPECT_TRUE(live.is_arg_required_else_help());
    EXPECT_TRUE(live.is_subcommand_required());

    // No other command asks for anything beyond its arguments, and only the root has a version.
    for (const cmdline::Command& command : root.subcommands()) {
        if (command.name() == "live") continue;
        SCOPED_TRACE(command.name());
        EXPECT_FALSE(command.is_arg_required_else_help());
        EXPECT_FALSE(command.is_subcommand_required());
        EXPECT_TRUE(command.version().empty());
    }
    for (const cmdline::Command& command : live.subcommands()) {
        SCOPED_TRACE(command.name());
        EXPECT_FALSE(command.is_arg_required_else_help());
        EXPECT_FALSE(command.is_subcommand_required());
        EXPECT_TRUE(command.version().empty());
    }
}

TEST(GrammarModel, HiddenCommandsAliasesAndShortOptions) {
    const cmdline::Command root = kiv::build_command();
    std::vector<const cmdline::Command*> all;
    for (const cmdline::Command& command : root.subcommands()) all.push_back(&command);
    for (const cmdline::Command& command : live_of(root).subcommands()) all.push_back(&command);

    // A top-level command is hidden exactly when the root's help leaves it out (which ones, the
    // help's golden file says).
    const kiv::Result<kiv::Cli> asked = kiv::Cli::try_parse_args({"kiv", "--help"});
    ASSERT_FALSE(asked.has_value());
    const std::string root_help = asked.error().render();
    for (const cmdline::Command& command : root.subcommands()) {
        const bool listed = root_help.find("\n  " + std::string(command.name()) + " ") != std::string::npos;
        EXPECT_EQ(listed, !command.is_hidden()) << command.name();
    }

    int short_options = 0;
    for (const cmdline::Command* command : all) {
        SCOPED_TRACE(command->name());
        const bool top = root.find_subcommand(command->name()) == command;
        // Every command has a one-line about and no separate long description.
        EXPECT_FALSE(command->about().empty());
        EXPECT_EQ(command->long_about(), command->about());
        if (command->about().starts_with("Hidden: ")) {
            EXPECT_TRUE(command->is_hidden());
        }
        if (!top) {
            EXPECT_FALSE(command->is_hidden()) << "a live subcommand is listed";
        }

        std::vector<std::string_view> aliases(command->aliases().begin(), command->aliases().end());
        if (top && command->name() == "send")
            EXPECT_EQ(aliases, std::vector<std::string_view>{"deliver"});
        else if (top && command->name() == "ring")
            EXPECT_EQ(aliases, std::vector<std::string_view>{"ask"});
        else
            EXPECT_TRUE(aliases.empty());

        for (const cmdline::Arg& arg : command->args()) {
            if (arg.short_name() == '\0') continue;
            ++short_options;
            EXPECT_FALSE(top) << arg.id();
            EXPECT_EQ(command->name(), "signoff");
            EXPECT_EQ(arg.id(), "message");
            EXPECT_EQ(arg.short_name(), 'm');
        }
    }
    EXPECT_EQ(short_options, 1);
}

// kiv's whole tree, aliases and all, passes the declaration check in every build type, not
// only in the debug builds whose parse runs it.
TEST(GrammarModel, WholeTreePassesTheDeclarationCheck) {
    for (const cmdline::DeclarationFault& fault : cmdline::check_declarations(kiv::build_command()))
        ADD_FAILURE() << cmdline::to_string(fault);
}

// The tree's commands are the model's variants, in their order and under their own names
// (an alias or the built-in `help` is none of them), at the top and under "live".
TEST(GrammarModel, CommandsAreTheVariantsInOrder) {
    const cmdline::Command root = kiv::build_command();
    EXPECT_EQ(subcommand_names(root), variant_names<kiv::Commands>());
    EXPECT_EQ(subcommand_names(live_of(root)), variant_names<kiv::LiveCommands>());
}

// The live commands, added to another command, come after what it holds and touch nothing else.
TEST(GrammarModel, AddingTheLiveCommandsOnlyAppends) {
    cmdline::Command command("holder");
    command.about("kept").subcommand(cmdline::Command("first"));
    cmdline::add_commands<kiv::LiveCommands>(command);

    std::vector<std::string_view> expected{"first"};
    for (std::string_view name : variant_names<kiv::LiveCommands>()) expected.push_back(name);
    EXPECT_EQ(subcommand_names(command), expected);
    EXPECT_EQ(command.about(), "kept");
    EXPECT_TRUE(command.args().empty());
    EXPECT_TRUE(command.groups().empty());
    EXPECT_FALSE(command.is_subcommand_required());
    EXPECT_FALSE(command.is_arg_required_else_help());
    EXPECT_FALSE(command.is_hidden());
}

// A command with fields has one group, named after its variant, holding every argument
// identifier in order, several allowed and none required; a command without fields has none.
TEST(GrammarModel, GroupsFollowTheNamingScheme) {
    struct Row {
        std::vector<std::string_view> path;
        std::optional<std::string_view> group;
        std::size_t members;
    };
    const Row rows[] = {
        {{"poll"}, "Poll", 8},
        {{"whoami"}, std::nullopt, 0},
        {{"cleanup-session"}, "CleanupSession", 1},
        {{"_psyche-wrapper"}, "PsycheWrapper", 4},
        {{"live"}, "Live", 0},
        {{"live", "amend-signoff"}, "AmendSignoff", 2},
        {{"live", "list"}, std::nullopt, 0},
    };
    const cmdline::Command root = kiv::build_command();
    for (const Row& row : rows) {
        const cmdline::Command* command = &root;
        for (std::string_view word : row.path) command = command->find_subcommand(word);
        ASSERT_NE(command, nullptr) << row.path.back();
        SCOPED_TRACE(std::string(command->name()));
        if (!row.group) {
            EXPECT_TRUE(command->groups().empty());
            continue;
        }
        ASSERT_EQ(command->groups().size(), 1u);
        const cmdline::ArgGroup& group = command->groups().front();
        EXPECT_EQ(group.id(), *row.group);
        ASSERT_EQ(group.members().size(), row.members);
        for (std::size_t i = 0; i < row.members; ++i) EXPECT_EQ(group.members()[i], command->args()[i].id());
        EXPECT_TRUE(group.is_multiple());
        EXPECT_FALSE(group.is_required());
    }
}

TEST(GrammarModel, VariantNamesAreTheCommandNamesInUpperCamelCase) {
    EXPECT_EQ(kiv::variant_name<kiv::Commands::Setup>(), "Setup");
    EXPECT_EQ(kiv::variant_name<kiv::Commands::CleanupSession>(), "CleanupSession");
    EXPECT_EQ(kiv::variant_name<kiv::Commands::HookSubagentStart>(), "HookSubagentStart");
    EXPECT_EQ(kiv::variant_name<kiv::Commands::PsycheWrapper>(), "PsycheWrapper");
    EXPECT_EQ(kiv::variant_name<kiv::LiveCommands::ListPsyches>(), "ListPsyches");
}

}  // namespace
