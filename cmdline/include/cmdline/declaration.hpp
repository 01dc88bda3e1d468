#pragma once
/// @file
/// Typed declarations: a struct per command, with one declaration and one row per field.
///
///     struct Send {
///         std::string target;
///         std::optional<std::string> from;
///         bool deferred = false;
///
///         static constexpr cmdline::Declaration declaration{.name = "send", .about = "Send a message"};
///         static constexpr bool fields(auto&& each) {
///             using namespace cmdline::rows;
///             return table(each,
///                          positional<"target">(&Send::target).required(),
///                          positional<"from">(&Send::from),
///                          flag<"deferred">(&Send::deferred).help("Spool only"));
///         }
///     };
///
/// A set of subcommands is a `std::variant` of such structs (or a class derived from one), and
/// a field of that type, declared by a `subcommands` row, holds the one chosen. cmdline derives
/// the tree from the declarations (<cmdline/typed.hpp>), parses, and fills the struct: the
/// program names no argument by a string identifier.
///
/// What the naming scheme settles is derived and written nowhere: the row name is the
/// argument's identifier, its value name in upper case (`<TARGET>`) and, for an option or a
/// flag, its long name with hyphens for underscores (`--reply-to`); the variant name is the
/// command name in upper camel case ("cleanup-session" gives "CleanupSession"), and a command
/// with fields has a group of that name holding every argument identifier. A row may override
/// the long name and the value name, a declaration the variant name.
///
/// A row that does not fit its field does not compile, and the compiler's message names the
/// field: the row name is a template argument, so it is part of every type the message shows.

#include <cmdline/static_text.hpp>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cmdline {

/// The name of a row, given as a template argument: `positional<"target">(&Send::target)`.
template <std::size_t N> struct FieldName {
    /// The name with its terminating NUL.
    char text[N]{};

    /// From a string literal.
    consteval FieldName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    /// The name without its terminating NUL; it views the template argument, static storage.
    [[nodiscard]] constexpr std::string_view view() const noexcept { return {text, N - 1}; }
};

/// What a command is, apart from its fields. Aliases are always hidden.
struct Declaration {
    /// The command name (the program's name for the root).
    StaticText name{};
    /// The one-line description.
    StaticText about{};
    /// Left out of help and suggestions.
    bool hidden = false;
    /// Further names that select the command, never shown.
    std::array<StaticText, 4> hidden_aliases{};
    /// The version `-V`/`--version` shows: the root's only.
    StaticText version{};
    /// Overrides the variant name derived from `name`.
    StaticText variant_name{};
};

/// The value types a positional or an option fills: each is never empty.
template <class T>
concept PlainValue = std::same_as<T, std::string> || std::same_as<T, std::uint64_t> ||
                     std::same_as<T, std::uint32_t> || std::same_as<T, std::filesystem::path>;

template <class T>
concept UnsignedValue = std::same_as<T, std::uint64_t> || std::same_as<T, std::uint32_t>;

/// Whether T is a `std::optional`.
template <class T> inline constexpr bool is_optional_v = false;
/// Whether T is a `std::optional`: it is.
template <class T> inline constexpr bool is_optional_v<std::optional<T>> = true;

/// A value that may be absent: the field is empty then.
template <class T>
concept OptionalValue = is_optional_v<T> && PlainValue<typename T::value_type>;

namespace detail {
template <class... Commands> std::variant<Commands...> variant_base(const std::variant<Commands...>&);
}  // namespace detail

/// A set of commands: a `std::variant` of command structs, or a class derived from one.
template <class T>
concept CommandSet = requires(const T& set) { detail::variant_base(set); };

/// The `std::variant` a set is, or derives from.
template <CommandSet Set> using variant_of_t = decltype(detail::variant_base(std::declval<const Set&>()));

/// The field a `subcommands` row fills: a set, or an optional set when no subcommand is needed.
template <class T>
concept SubcommandsField = CommandSet<T> || (is_optional_v<T> && CommandSet<typename T::value_type>);

/// How the command line gives a row's field.
enum class RowKind : std::uint8_t {
    Positional,   ///< the next free positional word
    Option,       ///< `--name value`
    Flag,         ///< `--name`, no value: true when present
    Trailing,     ///< a positional that takes every later word
    Subcommands,  ///< not an argument: the subcommand chosen under this command
};

/// How a never-empty field gets its value when the command line leaves it out.
enum class Presence : std::uint8_t { Unsaid, Required, Defaulted };

namespace detail {

constexpr bool is_snake_case(std::string_view name) {
    if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

template <class T> inline constexpr bool always_false = false;

}  // namespace detail

/// One row of a command's table: the field it fills and how the command line gives it. Made
/// by the functions of cmdline::rows and refined by its chained setters; the derivation reads
/// its members.
template <FieldName Name, RowKind Kind, class Command, class T, Presence How = Presence::Unsaid> struct Row {
    static_assert(detail::is_snake_case(Name.view()),
                  "cmdline: a row name is lower-case snake case (\"reply_to\"): the long name and the value "
                  "name are derived from it");

    using command_type = Command;  ///< the struct whose field it fills
    using field_type = T;          ///< the field's type
    static constexpr std::string_view name = Name.view();  ///< the row name: the argument's identifier
    static constexpr RowKind kind = Kind;                  ///< how the command line gives the field
    static constexpr Presence presence = How;              ///< required, defaulted or neither
    /// Whether the argument has a long name.
    static constexpr bool is_option = Kind == RowKind::Option || Kind == RowKind::Flag;
    /// Whether the argument takes positional words.
    static constexpr bool is_positional = Kind == RowKind::Positional || Kind == RowKind::Trailing;

    T Command::*member;                ///< the field
    char short_letter = '\0';          ///< the short name; '\0' when there is none
    StaticText help_text{};            ///< the help line
    StaticText long_name_text{};       ///< overrides the derived long name when not empty
    StaticText value_name_text{};      ///< overrides the derived value name when not empty
    StaticText default_text{};         ///< the default of a text or path field
    std::uint64_t default_number = 0;  ///< the default of an unsigned field

    /// The argument's line in help.
    constexpr Row help(StaticText text) const {
        Row row = *this;
        row.help_text = text;
        return row;
    }
    /// `-x` besides the long name.
    constexpr Row short_name(char letter) const {
        static_assert(is_option, "cmdline: only an option or a flag has a short name");
        Row row = *this;
        row.short_letter = letter;
        return row;
    }
    /// Overrides the long name derived from the row name.
    constexpr Row long_name(StaticText text) const {
        static_assert(is_option, "cmdline: only an option or a flag has a long name");
        Row row = *this;
        row.long_name_text = text;
        return row;
    }
    /// Overrides the value name derived from the row name.
    constexpr Row value_name(StaticText text) const {
        static_assert(Kind != RowKind::Flag && Kind != RowKind::Subcommands, "cmdline: a flag has no value name");
        Row row = *this;
        row.value_name_text = text;
        return row;
    }
    /// The parse fails without it.
    constexpr Row<Name, Kind, Command, T, Presence::Required> required() const {
        static_assert(!is_optional_v<T>,
                      "cmdline: .required() on a std::optional field: its type says it may be absent");
        static_assert(PlainValue<T>, "cmdline: only a positional or an option can be .required()");
        static_assert(How == Presence::Unsaid, "cmdline: a field is either .required() or has a default");
        return with<Presence::Required>();
    }
    /// The default of a text or path field.
    constexpr Row<Name, Kind, Command, T, Presence::Defaulted> default_value(StaticText text) const {
        check_default();
        static_assert(std::same_as<T, std::string> || std::same_as<T, std::filesystem::path>,
                      "cmdline: a default of the wrong type: a text default for a field that is no text or path");
        auto row = with<Presence::Defaulted>();
        row.default_text = text;
        return row;
    }
    /// The default of an unsigned field; it must fit the field's type.
    template <std::integral D> constexpr Row<Name, Kind, Command, T, Presence::Defaulted> default_value(D number) const {
        check_default();
        static_assert(UnsignedValue<T> && !std::same_as<D, bool>,
                      "cmdline: a default of the wrong type: a number default for a field that is no unsigned number");
        if constexpr (UnsignedValue<T>) {
            if (std::cmp_less(number, 0) || std::cmp_greater(number, std::numeric_limits<T>::max()))
                throw "cmdline: a default outside the range of its field's type";
        }
        auto row = with<Presence::Defaulted>();
        row.default_number = static_cast<std::uint64_t>(number);
        return row;
    }
    /// Any other default: refused.
    template <class D>
    requires(!std::integral<D> && !std::convertible_to<const D&, StaticText>)
    constexpr Row default_value(const D&) const {
        static_assert(detail::always_false<D>, "cmdline: a default of the wrong type for its field");
        return *this;
    }

private:
    static constexpr void check_default() {
        static_assert(!is_optional_v<T>,
                      "cmdline: a default on a std::optional field: the field is empty when absent, or not optional");
        static_assert(How == Presence::Unsaid, "cmdline: a field is either .required() or has a default");
        static_assert(Kind == RowKind::Positional || Kind == RowKind::Option,
                      "cmdline: only a positional or an option has a default");
    }

    template <Presence P> constexpr Row<Name, Kind, Command, T, P> with() const {
        return {member, short_letter, help_text, long_name_text, value_name_text, default_text, default_number};
    }

    template <FieldName, RowKind, class, class, Presence> friend struct Row;
};

namespace detail {

// A never-empty field says how it gets a value: checked where a command's rows are listed,
// once per row type, since a row's setters come after the row.
template <class R> consteval bool check_row() {
    static_assert(!(PlainValue<typename R::field_type> &&
                    (R::kind == RowKind::Positional || R::kind == RowKind::Option) && R::presence == Presence::Unsaid),
                  "cmdline: a never-empty field must be .required() or have a .default_value(); a field the "
                  "command line may leave out is a std::optional");
    return true;
}

}  // namespace detail

/// The functions a command's `fields` uses to list its rows: `using namespace cmdline::rows;`.
namespace rows {

/// The next free positional word fills the field.
template <FieldName Name, class Command, class T> constexpr Row<Name, RowKind::Positional, Command, T> positional(T Command::*member) {
    static_assert(PlainValue<T> || OptionalValue<T>,
                  "cmdline: a positional fills a text, unsigned number or path field, or an optional one");
    return {member};
}

/// `--name value` fills the field.
template <FieldName Name, class Command, class T> constexpr Row<Name, RowKind::Option, Command, T> option(T Command::*member) {
    static_assert(PlainValue<T> || OptionalValue<T>,
                  "cmdline: an option fills a text, unsigned number or path field, or an optional one");
    return {member};
}

/// `--name` sets the field to true.
template <FieldName Name, class Command, class T> constexpr Row<Name, RowKind::Flag, Command, T> flag(T Command::*member) {
    static_assert(std::same_as<T, bool>, "cmdline: a flag fills a bool field");
    return {member};
}

/// Every word after the first value fills the list, whatever its form.
template <FieldName Name, class Command, class T> constexpr Row<Name, RowKind::Trailing, Command, T> trailing(T Command::*member) {
    static_assert(std::same_as<T, std::vector<std::string>>, "cmdline: a trailing list fills a std::vector<std::string>");
    return {member};
}

/// The field holds the command chosen under this one: a set (one is needed) or an optional set.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Subcommands, Command, T> subcommands(T Command::*member) {
    static_assert(SubcommandsField<T>,
                  "cmdline: subcommands fill a std::variant of command structs, or an optional one");
    return {member};
}

/// A command's table: calls each(row) for the rows in order, stopping at the first call that
/// returns false (and then returning false).
template <class Each, class... Rows> constexpr bool table(Each&& each, const Rows&... listed) {
    static_assert((detail::check_row<Rows>() && ...));
    return (each(listed) && ...);
}

}  // namespace rows

/// Calls each(row) for every row of Command in order, stopping at the first call that returns
/// false; a command without fields declares no `fields` at all.
template <class Command, class Each> constexpr bool visit_fields(Each&& each) {
    if constexpr (requires { Command::fields(each); })
        return Command::fields(each);
    else
        return true;
}

/// Whether Command declares any field.
template <class Command> constexpr bool has_fields() {
    return requires(bool (*each)(int)) { Command::fields(each); };
}

namespace detail {

// The variant name of a command name: "_psyche-wrapper" gives "PsycheWrapper".
template <std::size_t Capacity> struct UpperCamel {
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

template <class Command>
inline constexpr UpperCamel<Command::declaration.name.view().size()> variant_name_text{
    Command::declaration.name.view()};

}  // namespace detail

/// "CleanupSession" for "cleanup-session", unless the declaration names it otherwise.
template <class Command> constexpr std::string_view variant_name() {
    if constexpr (!Command::declaration.variant_name.view().empty())
        return Command::declaration.variant_name.view();
    else
        return {detail::variant_name_text<Command>.text, detail::variant_name_text<Command>.size};
}

}  // namespace cmdline
