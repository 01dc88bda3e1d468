// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Filling typed declarations (<cmdline/declaration.hpp>) from the Matches of a parse: field by
/// field in declaration order, each from the value recorded at its row's place, so the program
/// names no identifier.

#include <cmdline/declaration.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/possible_value.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cmdline {

namespace detail {

// One filling: the Matches values are taken from, and the failure that ended it, if any.
struct Filling {
    Matches& matches;
    std::optional<Error> failure;
};

// Where the value of a row is recorded: its place among its command's arguments, and its name
// (what a failure names).
struct Slot {
    std::size_t position;
    std::string_view name;
};

// Each take fills one field from the value recorded for its row and returns false when the
// filling must stop, with the failure recorded. Matches that the struct's own tree made hold
// the value at the row's place, of the type the compiler checked the row against: it is read
// there, with nothing looked up and no type checked again. Matches of any other tree (one
// built by hand) are read by the row's name, their types checked. Compiled
// once in the library for every value type, so that each command's own code is only calls.
template <MatchValue T> bool take(Filling& filling, Slot slot, T& field);
template <MatchValue T> bool take(Filling& filling, Slot slot, std::optional<T>& field);
// A list: empty when the command line gives no value.
template <MatchValue T> bool take(Filling& filling, Slot slot, std::vector<T>& field);

// The place among `names` (the row's possible values) of the choice recorded for an enum row;
// nothing when none is.
std::optional<std::size_t> take_choice(Filling& filling, Slot slot, std::span<const PossibleValue> names);
// Each choice recorded for a list of an enum, in order, given to `add` with the list.
using AddChoice = void (*)(void* list, std::size_t place);
void take_choices(Filling& filling, Slot slot, std::span<const PossibleValue> names, AddChoice add, void* list);

bool fail(Filling& filling, Error error);
Error missing_value(std::string_view id);

template <class Row, EnumValue E> bool take_row(Filling& filling, Slot slot, const Row& row, E& field) {
    const std::optional<std::size_t> place = take_choice(filling, slot, row.choice_names.view());
    if (!place) return fail(filling, missing_value(row.name));
    field = row.choice_values[*place];
    return true;
}

template <class Row, EnumValue E>
bool take_row(Filling& filling, Slot slot, const Row& row, std::optional<E>& field) {
    const std::optional<std::size_t> place = take_choice(filling, slot, row.choice_names.view());
    if (place)
        field = row.choice_values[*place];
    else
        field.reset();
    return true;
}

template <class Row, EnumValue E>
bool take_row(Filling& filling, Slot slot, const Row& row, std::vector<E>& field) {
    struct Into {
        std::vector<E>& list;
        const E* values;
    } into{field, row.choice_values};
    take_choices(
        filling, slot, row.choice_names.view(),
        [](void* list, std::size_t place) {
            Into& to = *static_cast<Into*>(list);
            to.list.push_back(to.values[place]);
        },
        &into);
    return true;
}

template <class Row, class T> bool take_row(Filling& filling, Slot slot, const Row&, T& field) {
    return take(filling, slot, field);
}

// The alternative of a set that the Matches chose: its place among `names` (the set's command
// names, in order) and its Matches. Made by the set's own tree, the parse recorded that place;
// of another tree, the name is looked for. `matches` is null when no subcommand is chosen,
// `place` none when the one chosen is none of the set.
struct Chosen {
    std::optional<std::size_t> place;
    Matches* matches;
    std::string_view name;
};
Chosen chosen_of(Matches& matches, std::span<const std::string_view> names) noexcept;
Error missing_subcommand();
Error unknown_subcommand(std::string_view name);

template <CommandSet Set> bool choose(Filling& filling, Set& out);

// The command chosen under this one.
template <CommandSet Set> bool take(Filling& filling, Slot, Set& field) { return choose(filling, field); }

// The command chosen under this one, if any: none when no command of the set was chosen.
template <CommandSet Set> bool take(Filling& filling, Slot, std::optional<Set>& field);

template <class Spec> bool fill_fields(Filling& filling, Spec& out) {
    std::size_t position = 0;  // of the row among the command's arguments
    return visit_fields<Spec>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        if constexpr (R::kind == RowKind::Group) {
            return true;  // fills no field
        } else if constexpr (R::kind == RowKind::Subcommands) {
            return take_row(filling, Slot{0, R::name}, row, out.*(row.member));
        } else {
            return take_row(filling, Slot{position++, R::name}, row, out.*(row.member));
        }
    });
}

// Makes alternative I the value of `out` and fills it where it lives: no alternative is built
// elsewhere and moved in.
template <class Set, std::size_t I> bool fill_alternative(Filling& filling, Set& out) {
    return fill_fields(filling, out.template emplace<I>());
}

template <class Set> using Filler = bool (*)(Filling&, Set&);

template <class Set, std::size_t... I> constexpr auto set_fillers(std::index_sequence<I...>) {
    return std::array<Filler<Set>, sizeof...(I)>{&fill_alternative<Set, I>...};
}

template <class Set, std::size_t... I> constexpr auto set_names(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{
        std::variant_alternative_t<I, variant_of_t<Set>>::declaration.name.view()...};
}

// The filling of each alternative, and its command's name, by the alternative's place.
template <class Set> inline constexpr auto fillers =
    set_fillers<Set>(std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});
template <class Set> inline constexpr auto alternative_names =
    set_names<Set>(std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});

template <CommandSet Set> bool fill_chosen(Filling& filling, const Chosen& chosen, Set& out) {
    if (!chosen.place) return fail(filling, unknown_subcommand(chosen.name));
    Filling inner{*chosen.matches, std::nullopt};
    if (fillers<Set>[*chosen.place](inner, out)) return true;
    filling.failure = std::move(inner.failure);
    return false;
}

template <CommandSet Set> bool choose(Filling& filling, Set& out) {
    const Chosen chosen = chosen_of(filling.matches, alternative_names<Set>);
    if (chosen.matches == nullptr) return fail(filling, missing_subcommand());
    return fill_chosen(filling, chosen, out);
}

template <CommandSet Set> bool take(Filling& filling, Slot, std::optional<Set>& field) {
    const Chosen chosen = chosen_of(filling.matches, alternative_names<Set>);
    if (chosen.matches == nullptr || !chosen.place) return true;
    return fill_chosen(filling, chosen, field.emplace());
}

}  // namespace detail

/// Fills `out`, a command struct, from the Matches of its command. The parse of `out`'s own
/// tree has checked everything the fill needs; Matches of another tree can fail it: the failure
/// is ErrorKind::MissingRequiredArgument for a required value that is missing, and for a field
/// that holds a set, as fill_set() says.
template <class Spec> [[nodiscard]] std::optional<Error> fill(Matches& matches, Spec& out) {
    detail::Filling filling{matches, std::nullopt};
    detail::fill_fields(filling, out);
    return std::move(filling.failure);
}

/// Fills `out` with the command of the set chosen in `matches`, the Matches of the command
/// that holds the set: ErrorKind::MissingSubcommand when none is chosen,
/// ErrorKind::InvalidSubcommand when the one chosen is not in the set.
template <CommandSet Set> [[nodiscard]] std::optional<Error> fill_set(Matches& matches, Set& out) {
    detail::Filling filling{matches, std::nullopt};
    detail::choose(filling, out);
    return std::move(filling.failure);
}

}  // namespace cmdline
