// The command tree against the model: every command of build_command() must be the variant
// at the same position of Commands (or LiveCommands), with one argument per field, in field
// order, of a kind that extraction can take as the field's type. A mismatch here is a command
// that parses and then fails extraction, or a field that is never filled.

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

using cmdline::ValueType;

// What the argument behind a field of type T must look like.
struct Shape {
    ValueType type;
    bool flag = false;      // an option without value
    bool optional = false;  // may be absent without a default
    bool list = false;      // the trailing positional
};

template <class T> constexpr Shape shape_of() {
    if constexpr (std::is_same_v<T, std::string>)
        return {ValueType::Text};
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return {ValueType::Text, false, true};
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return {ValueType::Text, false, true, true};
    else if constexpr (std::is_same_v<T, bool>)
        return {ValueType::Bool, true, true};
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return {ValueType::U64};
    else if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>)
        return {ValueType::U64, false, true};
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return {ValueType::U32};
    else if constexpr (std::is_same_v<T, std::optional<std::filesystem::path>>)
        return {ValueType::Path, false, true};
    else
        static_assert(sizeof(T) == 0, "a field type the grammar cannot fill");
}

// A variant as plain data: the templates below only describe, and every check runs on the
// description, once, instead of once per variant type.
struct FieldModel {
    std::string_view name;
    Shape shape;
};

struct VariantModel {
    std::string_view variant_name;
    std::string_view command_name;
    bool holds_live_command = false;  // "live": its one field is the chosen live command
    std::vector<FieldModel> fields;
};

template <class Variant> VariantModel model_of() {
    VariantModel model{Variant::variant_name, Variant::command_name, false, {}};
    Variant::fields([&](const auto& field) {
        using T = typename std::remove_cvref_t<decltype(field)>::type;
        if constexpr (std::is_same_v<T, kiv::LiveCommands>)
            model.holds_live_command = true;
        else
            model.fields.push_back({field.name, shape_of<T>()});
        return true;
    });
    return model;
}

template <class Set, std::size_t... I> std::vector<VariantModel> models_of(std::index_sequence<I...>) {
    return {model_of<std::variant_alternative_t<I, typename Set::variant>>()...};
}

template <class Set> std::vector<VariantModel> models_of() {
    return models_of<Set>(std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

std::vector<std::string_view> command_names(const std::vector<VariantModel>& models) {
    std::vector<std::string_view> names;
    for (const VariantModel& model : models) names.push_back(model.command_name);
    return names;
}

std::string upper(std::string_view id) {
    std::string out(id);
    std::ranges::transform(out, out.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return out;
}

std::string hyphenated(std::string_view id) {
    std::string out(id);
    std::ranges::replace(out, '_', '-');
    return out;
}

void check_argument(const cmdline::Arg& arg, const FieldModel& field, bool last) {
    SCOPED_TRACE(std::string("argument ") + std::string(field.name));
    const Shape& shape = field.shape;
    EXPECT_EQ(arg.id(), field.name);
    EXPECT_EQ(cmdline::to_string(arg.get_value_type()), cmdline::to_string(shape.type));
    EXPECT_EQ(arg.get_value_name(), upper(field.name));
    EXPECT_EQ(arg.is_flag(), shape.flag);
    EXPECT_EQ(arg.is_trailing(), shape.list);
    if (shape.list) {
        EXPECT_TRUE(arg.is_positional());
        EXPECT_TRUE(last) << "a trailing list must be the last argument";
    }
    if (shape.flag) {
        EXPECT_FALSE(arg.is_positional());
    }
    if (!arg.get_long_name().empty()) {
        EXPECT_EQ(arg.get_long_name(), hyphenated(field.name));
    }
    if (shape.optional) {
        EXPECT_FALSE(arg.is_required());
        EXPECT_FALSE(arg.has_default()) << "an optional field would never be empty";
    } else {
        EXPECT_TRUE(arg.is_required() || arg.has_default()) << "a plain field needs a value on every parse";
    }
}

// The arguments and the group of a command against its variant's fields.
void check_arguments(const cmdline::Command& command, const VariantModel& model) {
    std::vector<std::string_view> names;
    for (const FieldModel& field : model.fields) names.push_back(field.name);

    std::vector<std::string_view> arg_ids;
    for (const cmdline::Arg& arg : command.args()) arg_ids.push_back(arg.id());
    EXPECT_EQ(arg_ids, names);

    if (names.empty()) {
        EXPECT_TRUE(command.groups().empty()) << "a command without arguments declares no group";
        return;
    }
    ASSERT_EQ(command.groups().size(), 1u);
    const cmdline::ArgGroup& group = command.groups().front();
    EXPECT_EQ(group.id(), model.variant_name);
    EXPECT_EQ(std::vector<std::string_view>(group.members().begin(), group.members().end()), names);
    EXPECT_TRUE(group.is_multiple());
    EXPECT_FALSE(group.is_required());

    if (arg_ids != names) return;
    for (std::size_t i = 0; i < names.size(); ++i)
        check_argument(command.args()[i], model.fields[i], i + 1 == names.size());
}

void check_command(const cmdline::Command& command, const VariantModel& model) {
    SCOPED_TRACE(std::string("command ") + std::string(model.command_name));
    EXPECT_EQ(command.name(), model.command_name);
    if (model.holds_live_command) {
        // "live" carries its subcommand, not arguments: no arguments, a group with no members.
        EXPECT_EQ(model.variant_name, "Live");
        EXPECT_TRUE(model.fields.empty());
        EXPECT_TRUE(command.args().empty());
        ASSERT_EQ(command.groups().size(), 1u);
        EXPECT_EQ(command.groups().front().id(), "Live");
        EXPECT_TRUE(command.groups().front().members().empty());
    } else {
        check_arguments(command, model);
    }
}

std::vector<std::string_view> subcommand_names(const cmdline::Command& command) {
    std::vector<std::string_view> names;
    for (const cmdline::Command& child : command.subcommands()) names.push_back(child.name());
    return names;
}

void check_commands(const cmdline::Command& parent, const std::vector<VariantModel>& models) {
    ASSERT_EQ(subcommand_names(parent), command_names(models));
    for (std::size_t i = 0; i < models.size(); ++i) check_command(parent.subcommands()[i], models[i]);
}

const cmdline::Command& live_of(const cmdline::Command& root) {
    const cmdline::Command* live = root.find_subcommand("live");
    if (live == nullptr) throw std::logic_error("no live command");
    return *live;
}

TEST(GrammarModel, TopLevelCommandsFollowTheModel) {
    const cmdline::Command root = kiv::build_command();
    const std::vector<VariantModel> models = models_of<kiv::Commands>();
    ASSERT_EQ(models.size(), 28u);
    check_commands(root, models);
}

TEST(GrammarModel, LiveSubcommandsFollowTheModel) {
    const cmdline::Command root = kiv::build_command();
    const cmdline::Command& live = live_of(root);
    const std::vector<VariantModel> models = models_of<kiv::LiveCommands>();
    ASSERT_EQ(models.size(), 13u);
    check_commands(live, models);
    for (const cmdline::Command& sub : live.subcommands()) EXPECT_FALSE(sub.has_subcommands()) << sub.name();
}

TEST(GrammarModel, RootAndLiveSettings) {
    const cmdline::Command root = kiv::build_command();
    EXPECT_EQ(root.name(), "kiv");
    EXPECT_EQ(root.get_about(), "Carrier kiv messaging for Claude Code");
    EXPECT_EQ(root.get_version(), "1.9.1");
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
        EXPECT_TRUE(command.get_version().empty());
    }
    for (const cmdline::Command& command : live.subcommands()) {
        SCOPED_TRACE(command.name());
        EXPECT_FALSE(command.is_arg_required_else_help());
        EXPECT_FALSE(command.is_subcommand_required());
        EXPECT_TRUE(command.get_version().empty());
    }
}

TEST(GrammarModel, HiddenCommandsAliasesAndShortOptions) {
    const cmdline::Command root = kiv::build_command();
    const std::set<std::string_view> hidden_names = {
        "signoff",         "stash",          "reply",          "hook-subagent-start", "hook-subagent-stop",
        "_psyche-wrapper", "_spine-wrapper", "_touch-wrapper", "hook-check",          "hook-idle",
        "hook-prompt",     "_echo-commune",
    };
    std::vector<const cmdline::Command*> all;
    for (const cmdline::Command& command : root.subcommands()) all.push_back(&command);
    for (const cmdline::Command& command : live_of(root).subcommands()) all.push_back(&command);

    std::set<std::string_view> hidden;
    for (const cmdline::Command& command : root.subcommands())
        if (command.is_hidden()) hidden.insert(command.name());
    EXPECT_EQ(hidden, hidden_names);

    int short_options = 0;
    for (const cmdline::Command* command : all) {
        SCOPED_TRACE(command->name());
        const bool top = root.find_subcommand(command->name()) == command;
        // Every command has a one-line about and no separate long description.
        EXPECT_FALSE(command->get_about().empty());
        EXPECT_EQ(command->get_long_about(), command->get_about());
        if (command->get_about().starts_with("Hidden: ")) {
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
            if (arg.get_short_name() == '\0') continue;
            ++short_options;
            EXPECT_FALSE(top) << arg.id();
            EXPECT_EQ(command->name(), "signoff");
            EXPECT_EQ(arg.id(), "message");
            EXPECT_EQ(arg.get_short_name(), 'm');
        }
    }
    EXPECT_EQ(short_options, 1);
}

TEST(GrammarModel, HasSubcommandIsExactlyTheTopLevelNames) {
    for (std::string_view name : command_names(models_of<kiv::Commands>()))
        EXPECT_TRUE(kiv::has_subcommand(name)) << name;
    for (std::string_view name : {"deliver", "ask", "help", "", "kiv", "Setup", "setup ", "psyche-wrapper",
                                  "start", "amend-signoff", "list-psyches"})
        EXPECT_FALSE(kiv::has_subcommand(name)) << '"' << name << '"';
}

// declare_live_subcommands appends after what the command holds and touches nothing else.
TEST(GrammarModel, DeclareLiveSubcommandsOnlyAppends) {
    cmdline::Command command("holder");
    command.about("kept").subcommand(cmdline::Command("first"));
    kiv::declare_live_subcommands(command);

    std::vector<std::string_view> expected{"first"};
    for (std::string_view name : command_names(models_of<kiv::LiveCommands>())) expected.push_back(name);
    EXPECT_EQ(subcommand_names(command), expected);
    EXPECT_EQ(command.get_about(), "kept");
    EXPECT_TRUE(command.args().empty());
    EXPECT_TRUE(command.groups().empty());
    EXPECT_FALSE(command.is_subcommand_required());
    EXPECT_FALSE(command.is_arg_required_else_help());
    EXPECT_FALSE(command.is_hidden());
}

}  // namespace
