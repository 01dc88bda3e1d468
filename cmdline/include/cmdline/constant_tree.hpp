// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The tree of a typed program as a constant the compiler builds: for each command struct,
/// static tables of its aliases, arguments, groups and subcommands, and the command that refers
/// to them. Nothing of it is made at run time, nothing of it changes, and it holds no memory;
/// it reads as the tree command_tree() builds.

#include <cmdline/arg_group.hpp>
#include <cmdline/command.hpp>
#include <cmdline/declaration.hpp>
#include <cmdline/detail/derived_arguments.hpp>
#include <cmdline/static_text.hpp>
#include <cmdline/typed_tree.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace cmdline::detail {

template <class Spec, VariantGroups Groups> constexpr ConstantCommand constant_command();

// The subcommands of a set, one command per alternative, in order.
template <class Set, VariantGroups Groups> struct ConstantCommands {
    static constexpr auto commands = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Command, sizeof...(I)>{
            Command(constant_command<std::variant_alternative_t<I, variant_of_t<Set>>, Groups>())...};
    }
    (std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});
};

// The members of a group row, as identifiers.
template <class Row> inline constexpr auto group_ids = [] {
    std::array<std::string_view, Row::members.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = Row::members[i].view();
    return ids;
}();

// What the command of Spec has besides its arguments, from one pass over its rows.
struct ConstantShape {
    std::size_t groups = 0;
    std::span<const Command> subcommands;
    bool subcommand_required = false;
    bool arg_required_else_help = false;
};

template <class Spec, VariantGroups Groups> constexpr ConstantShape constant_shape() {
    ConstantShape shape;
    visit_fields<Spec>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        using Field = typename R::field_type;
        if constexpr (R::kind == RowKind::Group) {
            ++shape.groups;
        } else if constexpr (CommandSet<Field>) {
            shape.subcommands = ConstantCommands<Field, Groups>::commands;
            shape.subcommand_required = shape.arg_required_else_help = true;
        } else if constexpr (is_optional_v<Field>) {
            if constexpr (CommandSet<typename Field::value_type>) {
                shape.subcommands = ConstantCommands<typename Field::value_type, Groups>::commands;
                shape.arg_required_else_help = true;
            }
        }
        return true;
    });
    return shape;
}

// Whether the command of Spec has a group named after its variant (see VariantGroups).
template <class Spec, VariantGroups Groups>
inline constexpr bool has_variant_group = (Groups == VariantGroups::Derived) && has_fields<Spec>();

// The `index`th group: the variant's first, if any, of every argument, several allowed and
// none required; then the group rows, each of at most one of its members, or exactly one.
template <class Spec, VariantGroups Groups> constexpr ArgGroup group_at(std::size_t index) {
    if constexpr (has_variant_group<Spec, Groups>) {
        if (index == 0)
            return ArgGroup(static_text(variant_name<Spec>()), static_ids(ArgumentTable<Spec>::ids), true, false);
        --index;
    }
    StaticText id;
    StaticIds members = static_ids({});
    bool required = false;
    visit_fields<Spec>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        if constexpr (R::kind == RowKind::Group) {
            if (index-- == 0) {
                id = static_text(R::name);
                members = static_ids(group_ids<R>);
                required = R::presence == Presence::Required;
                return false;
            }
        }
        return true;
    });
    return ArgGroup(id, members, false, required);
}

// The hidden aliases a declaration gives, without the empty places of its array. The
// declaration is read through a copy: g++ 12 refuses to read the texts a declaration leaves
// out straight from a class whose other members have initializers.
template <class Spec> constexpr std::size_t alias_count() {
    constexpr Declaration declaration = Spec::declaration;
    std::size_t count = 0;
    for (const StaticText& alias : declaration.hidden_aliases) count += alias.view().empty() ? 0 : 1;
    return count;
}

template <class Spec> inline constexpr auto alias_table = [] {
    constexpr Declaration declaration = Spec::declaration;
    std::array<std::string_view, alias_count<Spec>()> kept{};
    std::size_t at = 0;
    for (const StaticText& alias : declaration.hidden_aliases)
        if (!alias.view().empty()) kept[at++] = alias.view();
    return kept;
}();

template <class Spec, VariantGroups Groups> struct ConstantParts {
    static constexpr ConstantShape shape = constant_shape<Spec, Groups>();
    static constexpr auto groups = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ArgGroup, sizeof...(I)>{group_at<Spec, Groups>(I)...};
    }
    (std::make_index_sequence<shape.groups + (has_variant_group<Spec, Groups> ? 1 : 0)>{});
};

// The command of Spec, as add_command() builds it.
template <class Spec, VariantGroups Groups> constexpr ConstantCommand constant_command() {
    using Parts = ConstantParts<Spec, Groups>;
    constexpr Declaration declaration = Spec::declaration;  // a copy, as in alias_count()
    return ConstantCommand{
        .name = declaration.name,
        .about = declaration.about,
        .version = declaration.version,
        .aliases = alias_table<Spec>,
        .args = ArgumentTable<Spec>::args,
        .groups = Parts::groups,
        .subcommands = Parts::shape.subcommands,
        .hidden = declaration.hidden,
        .arg_required_else_help = Parts::shape.arg_required_else_help,
        .subcommand_required = Parts::shape.subcommand_required,
    };
}

template <class Root, VariantGroups Groups>
inline constexpr Command constant_tree{constant_command<Root, Groups>()};

}  // namespace cmdline::detail

namespace cmdline {

/// The whole tree of the program whose root command is Root, as command_tree<Root>() builds
/// it, made by the compiler. A copy of it copies no table: the way to make the tree afresh at
/// no cost.
template <class Root, VariantGroups Groups = VariantGroups::Omitted>
[[nodiscard]] constexpr const Command& constant_tree() noexcept {
    return detail::constant_tree<Root, Groups>;
}

}  // namespace cmdline
