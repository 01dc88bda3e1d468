// SPDX-License-Identifier: MIT
#pragma once
// The arguments of one command struct, made once at compile time from its rows: every text the
// naming scheme derives (value names, long names, the decimal form of a numeric default) is
// written into static storage here, so building a tree copies no text and derives nothing.

#include <cmdline/arg.hpp>
#include <cmdline/declaration.hpp>
#include <cmdline/static_text.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cmdline::detail {

// Room for one derived text: identifiers and defaults are short words. A longer one stops the
// compilation where it is written.
struct DerivedText {
    static constexpr std::size_t capacity = 40;
    char text[capacity]{};
    std::size_t size = 0;

    constexpr void append(char c) {
        if (size == capacity) throw "cmdline: a derived name is longer than DerivedText::capacity";
        text[size++] = c;
    }
    constexpr std::string_view view() const { return {text, size}; }
};

// SESSION_ID for session_id.
constexpr DerivedText upper_case(std::string_view id) {
    DerivedText out;
    for (char c : id) out.append(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return out;
}

// session-id for session_id.
constexpr DerivedText hyphenated(std::string_view id) {
    DerivedText out;
    for (char c : id) out.append(c == '_' ? '-' : c);
    return out;
}

constexpr DerivedText decimal(std::uint64_t number) {
    char digits[20]{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    DerivedText out;
    while (count > 0) out.append(digits[--count]);
    return out;
}

template <class T> constexpr ValueType value_type_of() {
    using Plain = plain_t<T>;
    if constexpr (MatchValue<Plain>)
        return cmdline::value_type_of<Plain>();
    else
        return ValueType::Text;  // an enum, read by the name of one of its values
}

template <class Command> constexpr std::size_t argument_count() {
    std::size_t count = 0;
    visit_fields<Command>([&](const auto& row) {
        if (row.kind != RowKind::Subcommands && row.kind != RowKind::Group) ++count;
        return true;
    });
    return count;
}

// Whether Command has an argument row named `name`.
template <class Command> constexpr bool has_row(std::string_view name) {
    bool found = false;
    visit_fields<Command>([&](const auto& row) {
        constexpr RowKind kind = std::remove_cvref_t<decltype(row)>::kind;
        if (kind != RowKind::Subcommands && kind != RowKind::Group && row.name == name) found = true;
        return !found;
    });
    return found;
}

// The name of an enum default: the table's own text, static storage.
template <class R> constexpr StaticText enum_default(const R& row) {
    const std::span<const PossibleValue> names = row.choice_names.view();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<std::uint64_t>(row.choice_values[i]) == row.default_number) return names[i].name;
    throw "cmdline: an enum default that is none of its possible values";
}

// The texts of one argument that the scheme derives rather than the row.
struct DerivedTexts {
    DerivedText value_name;
    DerivedText long_name;
    DerivedText default_text;
};

// Also where rows that cannot stand together stop the compilation.
template <class Command> constexpr auto derive_texts() {
    std::array<DerivedTexts, argument_count<Command>()> texts{};
    std::size_t index = 0;
    bool optional_positional_seen = false;
    bool trailing_seen = false;
    visit_fields<Command>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        if constexpr (R::kind == RowKind::Group) {
            for (StaticText member : R::members)
                if (!has_row<Command>(member.view())) throw "cmdline: a group names no row of the same command";
        } else if constexpr (R::kind != RowKind::Subcommands) {
            if constexpr (R::is_positional) {
                if (trailing_seen) throw "cmdline: a trailing list must be the last positional";
                if (optional_positional_seen && R::presence == Presence::Required)
                    throw "cmdline: a required positional follows an optional one";
                if (R::presence != Presence::Required) optional_positional_seen = true;
                if (R::kind == RowKind::Trailing) trailing_seen = true;
            }
            DerivedTexts& derived = texts[index++];
            derived.value_name = upper_case(R::name);
            if (R::is_option) derived.long_name = hyphenated(R::name);
            if constexpr (NumberValue<typename R::field_type>) {
                if (R::presence == Presence::Defaulted && row.default_text.view().empty()) {
                    if (row.default_negative) derived.default_text.append('-');
                    const DerivedText digits = decimal(row.default_number);
                    for (char c : digits.view()) derived.default_text.append(c);
                }
            }
            if constexpr (EnumValue<typename R::value_type>)
                if (row.choice_values == nullptr)
                    throw "cmdline: an enum field needs its .possible_values<table>()";
            if (!row.conflicts_text.view().empty() && !has_row<Command>(row.conflicts_text.view()))
                throw "cmdline: conflicts_with names no row of the same command";
            if (!row.requires_text.view().empty() && !has_row<Command>(row.requires_text.view()))
                throw "cmdline: requires_row names no row of the same command";
        }
        return true;
    });
    return texts;
}

// Gives `arg` the bounds a row declared, as it declared them.
constexpr void set_range(Arg& arg, const ValueRange& bounds) {
    switch (bounds.kind) {
        case RangeKind::None: break;
        case RangeKind::Signed: arg.range(bounds.signed_min(), bounds.signed_max()); break;
        case RangeKind::Unsigned: arg.range(bounds.min_bits, bounds.max_bits); break;
        case RangeKind::Floating: arg.range(bounds.floating_min(), bounds.floating_max()); break;
    }
}

// Every argument of Command, in one pass over its rows.
template <class Command, std::size_t Count>
constexpr std::array<Arg, Count> make_arguments(const std::array<DerivedTexts, Count>& texts) {
    // An Arg has no empty state: each place starts as a placeholder and is then filled.
    std::array<Arg, Count> made = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Arg, Count>{(static_cast<void>(I), Arg(""))...};
    }
    (std::make_index_sequence<Count>{});
    std::size_t index = 0;
    visit_fields<Command>([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(row)>;
        if constexpr (R::kind != RowKind::Subcommands && R::kind != RowKind::Group) {
            const DerivedTexts& derived = texts[index];
            // Every text here is the row's name (a template argument), a literal of the
            // declaration or a derived text of this table: all static storage.
            Arg arg(static_text(R::name));
            arg.value_name(row.value_name_text.view().empty() ? static_text(derived.value_name.view())
                                                              : row.value_name_text)
                .value_type(value_type_of<typename R::field_type>())
                .help(row.help_text);
            if (R::kind == RowKind::Flag) arg.flag();
            if (R::kind == RowKind::Trailing) arg.trailing();
            if (R::kind == RowKind::Count) arg.count().value_type(value_type_of<typename R::field_type>());
            if (R::kind == RowKind::Append) arg.append();
            if (R::kind == RowKind::Negatable) arg.flag().negatable();
            if (R::kind == RowKind::Positionals) arg.multiple_values();
            if (R::is_option)
                arg.long_name(row.long_name_text.view().empty() ? static_text(derived.long_name.view())
                                                                : row.long_name_text);
            if (row.short_letter != '\0') arg.short_name(row.short_letter);
            if (row.delimiter != '\0') arg.value_delimiter(row.delimiter);
            if (row.is_global) arg.global();
            if (!row.env_name.view().empty()) arg.env(row.env_name);
            if (!row.conflicts_text.view().empty()) arg.conflicts_with(row.conflicts_text);
            if (!row.requires_text.view().empty()) arg.requires_arg(row.requires_text);
            if (row.parser) arg.value_parser(row.parser);
            if (!row.choice_names.empty()) arg.possible_values(row.choice_names);
            set_range(arg, row.range_bounds);
            if (R::presence == Presence::Required) arg.required(true);
            if (R::presence == Presence::Defaulted) {
                if constexpr (NumberValue<typename R::field_type>)
                    arg.default_value(row.default_text.view().empty() ? static_text(derived.default_text.view())
                                                                      : row.default_text);
                else if constexpr (EnumValue<typename R::field_type>)
                    arg.default_value(enum_default(row));
                else if constexpr (std::same_as<typename R::field_type, bool>)
                    arg.default_value(row.default_number != 0 ? StaticText("true") : StaticText("false"));
                else
                    arg.default_value(row.default_text);
            }
            made[index++] = arg;
        }
        return true;
    });
    return made;
}

template <class Command> struct ArgumentTable {
    static constexpr std::size_t count = argument_count<Command>();
    static constexpr std::array<DerivedTexts, count> texts = derive_texts<Command>();
    static constexpr std::array<Arg, count> args = make_arguments<Command>(texts);
    // The members of the command's group: every argument identifier, in order.
    static constexpr std::array<std::string_view, count> ids = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, count>{args[I].id()...};
    }
    (std::make_index_sequence<count>{});
};

}  // namespace cmdline::detail
