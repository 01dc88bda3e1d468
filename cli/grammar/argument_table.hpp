#pragma once
// The arguments of one variant, made once at compile time from its rows: every text the
// naming scheme derives (value names, long names, the decimal form of a numeric default) is
// written into static storage here, so building a tree copies no text and derives nothing.

#include <kiv/declaration.hpp>

#include <cmdline/arg.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kiv::grammar {

// Room for one derived text: identifiers and defaults are short words. A longer one stops the
// compilation where it is written.
struct DerivedText {
    static constexpr std::size_t capacity = 40;
    char text[capacity]{};
    std::size_t size = 0;

    constexpr void append(char c) {
        if (size == capacity) throw "a derived name is longer than DerivedText::capacity";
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

template <class T>
constexpr cmdline::ValueType value_type_of() {
    if constexpr (std::is_same_v<T, std::uint64_t> || std::is_same_v<T, std::optional<std::uint64_t>>)
        return cmdline::ValueType::U64;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return cmdline::ValueType::U32;
    else if constexpr (std::is_same_v<T, std::optional<std::filesystem::path>>)
        return cmdline::ValueType::Path;
    else if constexpr (std::is_same_v<T, bool>)
        return cmdline::ValueType::Bool;
    else
        return cmdline::ValueType::Text;
}

template <class Variant>
constexpr std::size_t argument_count() {
    std::size_t count = 0;
    visit_fields<Variant>([&](const auto& row) {
        if (row.kind != ArgKind::Subcommands) ++count;
        return true;
    });
    return count;
}

// The texts of one argument that the scheme derives rather than the row.
struct DerivedTexts {
    DerivedText value_name;
    DerivedText long_name;
    DerivedText default_text;
};

// Also where a row that the grammar cannot take stops the compilation.
template <class Variant>
constexpr auto derive_texts() {
    std::array<DerivedTexts, argument_count<Variant>()> texts{};
    std::size_t index = 0;
    bool optional_positional_seen = false;
    bool trailing_seen = false;
    visit_fields<Variant>([&](const auto& row) {
        if (row.kind == ArgKind::Subcommands) return true;
        const bool option = row.kind == ArgKind::Flag || row.kind == ArgKind::Option;
        if (row.short_letter != '\0' && !option) throw "only an option or a flag has a short name";
        if (row.kind == ArgKind::Positional || row.kind == ArgKind::Trailing) {
            if (trailing_seen) throw "a trailing list must be the last positional";
            if (optional_positional_seen && row.is_required) throw "a required positional follows an optional one";
            if (!row.is_required) optional_positional_seen = true;
            if (row.kind == ArgKind::Trailing) trailing_seen = true;
        }
        DerivedTexts& derived = texts[index++];
        derived.value_name = upper_case(row.name);
        if (option) derived.long_name = hyphenated(row.name);
        if constexpr (UnsignedValue<typename std::remove_cvref_t<decltype(row)>::type>)
            if (row.has_default) derived.default_text = decimal(row.default_number);
        return true;
    });
    return texts;
}

// The argument of the row at `position` among the rows that are arguments.
template <class Variant, std::size_t Position, std::size_t Count>
constexpr cmdline::Arg make_argument(const std::array<DerivedTexts, Count>& texts) {
    cmdline::Arg made("");
    std::size_t index = 0;
    visit_fields<Variant>([&](const auto& row) {
        if (row.kind == ArgKind::Subcommands) return true;
        if (index++ != Position) return true;
        using T = typename std::remove_cvref_t<decltype(row)>::type;
        const DerivedTexts& derived = texts[Position];
        made = cmdline::Arg(row.name);
        made.value_name(derived.value_name.view()).value_type(value_type_of<T>()).help(row.help_text);
        if (row.kind == ArgKind::Flag) made.flag();
        if (row.kind == ArgKind::Trailing) made.trailing();
        if (row.kind == ArgKind::Flag || row.kind == ArgKind::Option) made.long_name(derived.long_name.view());
        if (row.short_letter != '\0') made.short_name(row.short_letter);
        if (row.is_required) made.required(true);
        if (row.has_default) {
            if constexpr (UnsignedValue<T>)
                made.default_value(derived.default_text.view());
            else
                made.default_value(row.default_text);
        }
        return false;
    });
    return made;
}

template <class Variant>
struct ArgumentTable {
    static constexpr std::size_t count = argument_count<Variant>();
    static constexpr std::array<DerivedTexts, count> texts = derive_texts<Variant>();
    static constexpr std::array<cmdline::Arg, count> args =
        []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<cmdline::Arg, count>{make_argument<Variant, I>(texts)...};
        }(std::make_index_sequence<count>{});
    // The members of the command's group: every argument identifier, in order.
    static constexpr std::array<std::string_view, count> ids =
        []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<std::string_view, count>{args[I].id()...};
        }(std::make_index_sequence<count>{});
};

}  // namespace kiv::grammar
