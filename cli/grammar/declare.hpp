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

template <class Variant> constexpr bool holds_subcommands() {
    bool holds = false;
    visit_fields<Variant>([&](const auto& row) {
        if (row.kind == ArgKind::Subcommands) holds = true;
        return true;
    });
    return holds;
}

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
    if constexpr (holds_subcommands<Variant>()) {
        // The only command that holds subcommands is "live"; a second would get its own step here.
        static_assert(std::is_same_v<Variant, commands::Live>);
        declare_live_subcommands(command).subcommand_required(true).arg_required_else_help(true);
    }
}

// Appends every command of the set, in the order of its alternatives.
template <class Set, std::size_t... I> void declare_all(cmdline::Command& parent, std::index_sequence<I...>) {
    parent.reserve(parent.args().size(), parent.subcommands().size() + sizeof...(I));
    (declare<std::variant_alternative_t<I, typename Set::variant>>(parent), ...);
}

template <class Set> void declare_all(cmdline::Command& parent) {
    declare_all<Set>(parent, std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
}

}  // namespace kiv::grammar
