#pragma once
// Declares commands to the parser from their model declarations: one generic step for every
// command, so no command is written out a second time.

#include "argument_table.hpp"

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <cmdline/command.hpp>
#include <cmdline/static_text.hpp>

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace kiv::grammar {

// A set of commands, such as Commands or LiveCommands: a field of this type holds the command
// chosen under its own.
template <class T>
concept CommandSet = requires {
    typename T::variant;
};

template <class Set> void declare_all(cmdline::Command& parent);

// Appends the command of Variant to `parent`, with its arguments, its group, its settings and,
// for a command that holds subcommands, those.
template <class Variant> void declare(cmdline::Command& parent) {
    using Table = ArgumentTable<Variant>;
    constexpr const Declaration& declaration = Variant::declaration;
    // The declaration's texts are literals, the variant name is in static storage.
    using cmdline::static_text;
    cmdline::Command& command = parent.add_subcommand(static_text(declaration.name));
    if constexpr (has_fields<Variant>())
        command.add_group(static_text(variant_name<Variant>())).args(Table::ids).multiple(true).required(false);
    command.args(cmdline::static_args(Table::args))
        .about(static_text(declaration.about))
        .no_long_about()
        .hidden(declaration.hidden);
    for (std::string_view alias : declaration.hidden_aliases)
        if (!alias.empty()) command.hidden_alias(static_text(alias));
    // A command that holds a set of commands needs one of them, and alone shows its help.
    visit_fields<Variant>([&](const auto& row) {
        using Field = typename std::remove_cvref_t<decltype(row)>::type;
        if constexpr (CommandSet<Field>) {
            declare_all<Field>(command);
            command.subcommand_required(true).arg_required_else_help(true);
        }
        return true;
    });
}

// Appends every command of the set, in the order of its alternatives.
template <class Set, std::size_t... I> void declare_all(cmdline::Command& parent, std::index_sequence<I...>) {
    parent.reserve(parent.args().size(), parent.subcommands().size() + sizeof...(I));
    (declare<std::variant_alternative_t<I, typename Set::variant>>(parent), ...);
}

template <class Set> void declare_all(cmdline::Command& parent) {
    declare_all<Set>(parent, std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

// The live commands are compiled in live.cpp (declare_live_subcommands), not again in every
// file that declares "live".
extern template void declare_all<LiveCommands>(cmdline::Command& parent);

}  // namespace kiv::grammar
