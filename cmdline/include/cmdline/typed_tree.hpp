// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The command tree of typed declarations (<cmdline/declaration.hpp>): one generic step per
/// command struct, so no command is written out a second time.

#include <cmdline/command.hpp>
#include <cmdline/declaration.hpp>
#include <cmdline/detail/derived_arguments.hpp>
#include <cmdline/static_text.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace cmdline {

/// Whether each command that has fields also gets a group named after its variant, holding
/// every argument, several allowed and none required. Such a group constrains nothing: it is
/// for a program whose contract lists it, and is left out unless asked for.
enum class VariantGroups : std::uint8_t {
    Omitted,  ///< no such group
    Derived,  ///< a group per command with fields, before the groups it declares
};

template <CommandSet Set> void add_commands(Command& parent, VariantGroups groups = VariantGroups::Omitted);

/// Gives `command` what the declaration of Spec says: its arguments, in the order of its rows
/// (the typed fill reads each value at its row's place), its groups, its settings and, for a
/// struct that holds subcommands, those, in the order of the set. A set the command must choose
/// from makes a subcommand required; with or without one, the command alone shows its help.
template <class Spec> void describe(Command& command, VariantGroups groups = VariantGroups::Omitted) {
    using Table = detail::ArgumentTable<Spec>;
    constexpr const Declaration& declaration = Spec::declaration;
    if constexpr (has_fields<Spec>())
        if (groups == VariantGroups::Derived)
            command.add_group(static_text(variant_name<Spec>()))
                .args(static_ids(Table::ids))
                .multiple(true)
                .required(false);
    command.args(static_args(Table::args)).about(declaration.about).no_long_about().hidden(declaration.hidden);
    if (!declaration.version.view().empty()) command.version(declaration.version);
    for (StaticText alias : declaration.hidden_aliases)
        if (!alias.view().empty()) command.hidden_alias(alias);
    visit_fields<Spec>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        using Field = typename R::field_type;
        if constexpr (R::kind == RowKind::Group) {
            command.add_group(static_text(R::name))
                .args(R::members)
                .multiple(false)
                .required(R::presence == Presence::Required);
        } else if constexpr (CommandSet<Field>) {
            add_commands<Field>(command, groups);
            command.subcommand_required(true).arg_required_else_help(true);
        } else if constexpr (is_optional_v<Field>) {
            if constexpr (CommandSet<typename Field::value_type>) {
                add_commands<typename Field::value_type>(command, groups);
                command.arg_required_else_help(true);
            }
        }
        return true;
    });
}

/// Appends the command of Spec to `parent`, as its declaration says.
template <class Spec> Command& add_command(Command& parent, VariantGroups groups = VariantGroups::Omitted) {
    Command& command = parent.add_subcommand(Spec::declaration.name);
    describe<Spec>(command, groups);
    return command;
}

namespace detail {

template <class Set, std::size_t... I>
void add_commands(Command& parent, VariantGroups groups, std::index_sequence<I...>) {
    parent.reserve(0, parent.subcommands().size() + sizeof...(I));
    (add_command<std::variant_alternative_t<I, variant_of_t<Set>>>(parent, groups), ...);
}

}  // namespace detail

/// Appends every command of the set to `parent`, in the order of its alternatives.
template <CommandSet Set> void add_commands(Command& parent, VariantGroups groups) {
    detail::add_commands<Set>(parent, groups, std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});
}

/// The whole tree of the program whose root command is Root; every container draws from `memory`.
template <class Root> Command command_tree(std::pmr::memory_resource* memory = std::pmr::get_default_resource(),
                                           VariantGroups groups = VariantGroups::Omitted) {
    Command root(Root::declaration.name, memory);
    describe<Root>(root, groups);
    return root;
}

/// The names of the set's commands (not their aliases), in order.
template <CommandSet Set> constexpr auto command_names() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, sizeof...(I)>{
            std::variant_alternative_t<I, variant_of_t<Set>>::declaration.name.view()...};
    }
    (std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});
}

}  // namespace cmdline
