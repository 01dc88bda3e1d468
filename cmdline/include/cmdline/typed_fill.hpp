// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Filling typed declarations (<cmdline/declaration.hpp>) from the Matches of a parse: field by
/// field in declaration order, each taken out under the identifier its row derives, so the
/// program names no identifier.

#include <cmdline/declaration.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// Each take fills one field from the value recorded under `id` and returns false when the
// filling must stop, with the failure recorded. There is one take per field type, compiled
// once in the library, so that each command's own code is only calls and tests.
bool take(Filling& filling, std::string_view id, std::string& field);
bool take(Filling& filling, std::string_view id, bool& field);
bool take(Filling& filling, std::string_view id, std::uint64_t& field);
bool take(Filling& filling, std::string_view id, std::uint32_t& field);
bool take(Filling& filling, std::string_view id, std::filesystem::path& field);
bool take(Filling& filling, std::string_view id, std::optional<std::string>& field);
bool take(Filling& filling, std::string_view id, std::optional<std::uint64_t>& field);
bool take(Filling& filling, std::string_view id, std::optional<std::uint32_t>& field);
bool take(Filling& filling, std::string_view id, std::optional<std::filesystem::path>& field);
bool take(Filling& filling, std::string_view id, std::vector<std::string>& field);
bool fail(Filling& filling, Error error);
Error missing_value(std::string_view id);

// The takes of every other value type: the same steps, compiled where they are used.
template <MatchValue T> bool take(Filling& filling, std::string_view id, T& field) {
    std::optional<T> value = filling.matches.remove_one<T>(id);
    if (!value) return fail(filling, missing_value(id));
    field = std::move(*value);
    return true;
}

template <MatchValue T> bool take(Filling& filling, std::string_view id, std::optional<T>& field) {
    field = filling.matches.remove_one<T>(id);
    return true;
}

// A list: empty when the command line gives no value.
template <MatchValue T> bool take(Filling& filling, std::string_view id, std::vector<T>& field) {
    if (auto values = filling.matches.remove_many<T>(id)) field = std::move(*values);
    return true;
}

// The enum value that the value recorded under the row's name selects among its choices
// (the parse accepted only those); nothing when none is recorded.
template <class Row>
std::optional<plain_t<typename Row::field_type>> take_choice(Filling& filling, const Row& row) {
    const std::optional<std::size_t> index = filling.matches.remove_choice(row.name, row.choice_names.view());
    if (!index) return std::nullopt;
    return row.choice_values[*index];
}

template <class Row, EnumValue E> bool take_row(Filling& filling, const Row& row, E& field) {
    const std::optional<E> value = take_choice(filling, row);
    if (!value) return fail(filling, missing_value(row.name));
    field = *value;
    return true;
}

template <class Row, EnumValue E> bool take_row(Filling& filling, const Row& row, std::optional<E>& field) {
    field = take_choice(filling, row);
    return true;
}

template <class Row, EnumValue E> bool take_row(Filling& filling, const Row& row, std::vector<E>& field) {
    if (auto names = filling.matches.remove_many<std::string>(row.name))
        for (const std::string& name : *names)
            if (const std::optional<std::size_t> index = index_of(row.choice_names.view(), name))
                field.push_back(row.choice_values[*index]);
    return true;
}

template <class Row, class T> bool take_row(Filling& filling, const Row& row, T& field) {
    return take(filling, row.name, field);
}
Error missing_subcommand();
Error unknown_subcommand(std::string_view name);

template <CommandSet Set> bool choose(Filling& filling, Set& out);

// The command chosen under this one.
template <CommandSet Set> bool take(Filling& filling, std::string_view, Set& field) {
    return choose(filling, field);
}

// The command chosen under this one, if any: none when no command of the set was chosen.
template <CommandSet Set> bool take(Filling& filling, std::string_view, std::optional<Set>& field);

template <class Spec> bool fill_fields(Filling& filling, Spec& out) {
    return visit_fields<Spec>([&](const auto& row) {
        if constexpr (std::remove_cvref_t<decltype(row)>::kind == RowKind::Group)
            return true;  // fills no field
        else
            return take_row(filling, row, out.*(row.member));
    });
}

// Makes alternative I the value of `out` and fills it where it lives: no alternative is built
// elsewhere and moved in.
template <class Set, std::size_t I> bool fill_alternative(Filling& filling, Set& out) {
    return fill_fields(filling, out.template emplace<I>());
}

template <class Set> using Filler = bool (*)(Filling&, Set&);

template <class Set, std::size_t... I> constexpr auto fillers_by_name(std::index_sequence<I...>) {
    return std::array<std::pair<std::string_view, Filler<Set>>, sizeof...(I)>{
        {{std::variant_alternative_t<I, variant_of_t<Set>>::declaration.name.view(),
          &fill_alternative<Set, I>}...}};
}

template <class Set> inline constexpr auto fillers =
    fillers_by_name<Set>(std::make_index_sequence<std::variant_size_v<variant_of_t<Set>>>{});

template <class Set> Filler<Set> filler_of(std::string_view name) {
    for (const auto& entry : fillers<Set>)
        if (entry.first == name) return entry.second;
    return nullptr;
}

template <CommandSet Set> bool choose(Filling& filling, Set& out) {
    std::optional<std::pair<std::string_view, Matches>> chosen = filling.matches.remove_subcommand();
    if (!chosen) return fail(filling, missing_subcommand());
    const Filler<Set> filler = filler_of<Set>(chosen->first);
    if (filler == nullptr) return fail(filling, unknown_subcommand(chosen->first));
    Filling inner{chosen->second, std::nullopt};
    if (filler(inner, out)) return true;
    filling.failure = std::move(inner.failure);
    return false;
}

template <CommandSet Set> bool take(Filling& filling, std::string_view, std::optional<Set>& field) {
    const std::optional<std::string_view> name = filling.matches.subcommand_name();
    if (!name || filler_of<Set>(*name) == nullptr) return true;
    return choose(filling, field.emplace());
}

}  // namespace detail

/// Fills `out`, a command struct, from the Matches of its command: the failure, if a value
/// is missing that the parse did not check for (a tree that is not `out`'s own).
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
