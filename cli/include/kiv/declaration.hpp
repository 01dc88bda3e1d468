#pragma once
// How a command of kiv is declared, once, beside the model struct it fills:
//
//     struct Send {
//         std::string target;
//         ...
//         static constexpr Declaration declaration{.name = "send", .about = "...",
//                                                  .hidden_aliases = {"deliver"}};
//         static constexpr bool fields(auto&& each) {
//             return each(positional("target", &Send::target).required())
//                 && each(flag("deferred", &Send::deferred).help("..."));
//         }
//     };
//
// `fields` lists one row per field, in declaration order, each naming its field and saying how
// the command line gives it. The grammar, the extraction and the rendering all read these rows;
// what the naming scheme settles is derived from them and written nowhere: the variant name is
// the command name in upper camel case, a value name the identifier in upper case, a long name
// the identifier with hyphens for underscores, and a command with fields has a group named
// after its variant holding every argument identifier. A row that does not fit its field does
// not compile: a flag is a `bool`, a trailing list a list of texts, a default has the field's
// type, and only a field that is never empty can be required or have a default.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kiv {

// What a command is, apart from its fields. Aliases are always hidden.
struct Declaration {
    std::string_view name{};
    std::string_view about{};
    bool hidden = false;
    std::array<std::string_view, 4> hidden_aliases{};
};

enum class ArgKind : std::uint8_t {
    Positional,   // the next free positional word
    Flag,         // --name, no value: true when present
    Option,       // --name value
    Trailing,     // a positional that takes every later word
    Subcommands,  // not an argument: the subcommand chosen under this command
};

// A value that is always there: the field is never empty.
template <class T>
concept PlainValue = std::same_as<T, std::string> || std::same_as<T, std::uint64_t> || std::same_as<T, std::uint32_t>;

// A value that may be absent: the field is empty then.
template <class T>
concept OptionalValue = std::same_as<T, std::optional<std::string>> ||
                        std::same_as<T, std::optional<std::uint64_t>> ||
                        std::same_as<T, std::optional<std::filesystem::path>>;

template <class T>
concept UnsignedValue = std::same_as<T, std::uint64_t> || std::same_as<T, std::uint32_t>;

// One row of a command's table: the field it fills (its name is also the argument's
// identifier) and how the command line gives it.
template <class Variant, class T>
struct FieldRow {
    using type = T;

    std::string_view name;
    T Variant::*member;
    ArgKind kind;
    bool is_required = false;
    char short_letter = '\0';
    std::string_view help_text{};
    bool has_default = false;
    std::string_view default_text{};   // the default of a text field
    std::uint64_t default_number = 0;  // the default of an unsigned field

    constexpr FieldRow required() const
        requires PlainValue<T>
    {
        FieldRow row = *this;
        row.is_required = true;
        return row;
    }
    constexpr FieldRow help(std::string_view text) const {
        FieldRow row = *this;
        row.help_text = text;
        return row;
    }
    // Only options have one; the grammar refuses it on any other kind.
    constexpr FieldRow short_name(char letter) const {
        FieldRow row = *this;
        row.short_letter = letter;
        return row;
    }
    constexpr FieldRow default_value(std::string_view text) const
        requires std::same_as<T, std::string>
    {
        FieldRow row = *this;
        row.has_default = true;
        row.default_text = text;
        return row;
    }
    constexpr FieldRow default_value(std::uint64_t number) const
        requires UnsignedValue<T>
    {
        FieldRow row = *this;
        row.has_default = true;
        row.default_number = number;
        return row;
    }
};

template <class Variant, class T>
    requires PlainValue<T> || OptionalValue<T>
constexpr FieldRow<Variant, T> positional(std::string_view name, T Variant::*member) {
    return {name, member, ArgKind::Positional};
}

template <class Variant>
constexpr FieldRow<Variant, bool> flag(std::string_view name, bool Variant::*member) {
    return {name, member, ArgKind::Flag};
}

template <class Variant, class T>
    requires PlainValue<T> || OptionalValue<T>
constexpr FieldRow<Variant, T> option(std::string_view name, T Variant::*member) {
    return {name, member, ArgKind::Option};
}

template <class Variant>
constexpr FieldRow<Variant, std::vector<std::string>> trailing(std::string_view name,
                                                               std::vector<std::string> Variant::*member) {
    return {name, member, ArgKind::Trailing};
}

// The field that holds the command chosen under this one, from the set of commands `Set`.
template <class Variant, class Set>
constexpr FieldRow<Variant, Set> subcommands(std::string_view name, Set Variant::*member) {
    return {name, member, ArgKind::Subcommands};
}

// Calls each(row) for every row of Variant in order, stopping at the first call that returns
// false; a variant without fields declares no `fields` at all.
template <class Variant, class Each>
constexpr bool visit_fields(Each&& each) {
    if constexpr (requires { Variant::fields(each); })
        return Variant::fields(each);
    else
        return true;
}

template <class Variant>
constexpr bool has_fields() {
    return requires(bool (*each)(int)) { Variant::fields(each); };
}

namespace detail {

// The variant name of a command name: "_psyche-wrapper" gives "PsycheWrapper".
template <std::size_t Capacity>
struct UpperCamel {
    char text[Capacity + 1]{};
    std::size_t size = 0;

    constexpr explicit UpperCamel(std::string_view command) {
        bool word_start = true;
        for (char c : command) {
            if (c == '-' || c == '_') {
                word_start = true;
                continue;
            }
            text[size++] = word_start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            word_start = false;
        }
    }
};

template <class Variant>
inline constexpr UpperCamel<Variant::declaration.name.size()> variant_name_text{Variant::declaration.name};

}  // namespace detail

// "CleanupSession" for "cleanup-session": the name rendering and the command's group use.
template <class Variant>
constexpr std::string_view variant_name() {
    return {detail::variant_name_text<Variant>.text, detail::variant_name_text<Variant>.size};
}

}  // namespace kiv
