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
#include <memory_resource>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace cmdline {

template <CommandSet Set> void add_commands(Command& parent);

/// Gives `command` what the declaration of Spec says: its arguments, its group, its settings
/// and, for a struct that holds subcommands, those. A set the command must choose from makes a
/// subcommand required; with or without one, the command alone shows its help.
template <class Spec> void describe(Command& command) {
    using Table = detail::ArgumentTable<Spec>;
    constexpr const Declaration& declaration = Spec::declaration;
    if constexpr (has_fields<Spec>())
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
            add_commands<Field>(command);
            command.subcommand_required(true).arg_required_else_help(true);
        } else if constexpr (is_optional_v<Field>) {
            if constexpr (CommandSet<typename Field::value_type>) {
                add_commands<typename Field::value_type>(command);
                command.arg_required_else_help(true);
            }
        }
        return true;
    });
}

/// Appends the command of Spec to `parent`, as its declaration says.
template <class Spec> Command& add_command(Command& parent) {
    Command& command = parent.add_subcommand(Spec::declaration.name);
    describe<Spec>(command);
    return command;
}

namespace detail {

template <class Set, std::size_t... I> void add_commands(Command& parent, std::index_sequence<I...>) {
    parent.reserve(0, parent.subcommands().size() + sizeof...(I));
    (add_command<std::variant_alternative_t<I, variant_of_t<Set>>>(parent), ...);
}

}  // namespace detail

/// Appends every command of the set to `parent`, in the order of its alternatives.
template <CommandSet Set> void add_commands(Command& parent) {
    detail::add_commands<Set>(parent, std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});
}

/// The whole tree of the program whose root command is Root; every container draws from `memory`.
template <class Root> Command command_tree(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) {
    Command root(Root::declaration.name, memory);
    describe<Root>(root);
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
