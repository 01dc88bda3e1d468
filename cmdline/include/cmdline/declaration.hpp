// SPDX-License-Identifier: MIT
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
/// Besides `positional`, `option`, `flag` and `trailing`, a row may `count` (`-vvv`), `append`
/// (`--tag a --tag b`), be a `negatable` pair (`--cache`/`--no-cache`) or take `positionals`
/// (one or more words, options between them); `group<"name", "a", "b">()` lets at most one of
/// its rows be given. An `enum` field reads its names and help from one `cmdline::choices`
/// table. Relations name the other row (`.conflicts_with<"quiet">()`), and the compiler checks
/// that the command has it.
///
/// A set of subcommands is a `std::variant` of such structs (or a class derived from one), and
/// a field of that type, declared by a `subcommands` row, holds the one chosen. cmdline derives
/// the tree from the declarations (<cmdline/typed.hpp>), parses, and fills the struct: the
/// program names no argument by a string identifier.
///
/// What the naming scheme settles is derived and written nowhere: the row name is the
/// argument's identifier, its value name in upper case (`<TARGET>`) and, for an option or a
/// flag, its long name with hyphens for underscores (`--reply-to`); the variant name is the
/// command name in upper camel case ("cleanup-session" gives "CleanupSession"), and a tree that
/// asks for it (cmdline::VariantGroups::Derived) gives a command with fields a group of that
/// name holding every argument identifier. A row may override the long name and the value
/// name, a declaration the variant name.
///
/// A row that does not fit its field does not compile, and the compiler's message names the
/// field: the row name is a template argument, so it is part of every type the message shows.

#include <cmdline/arg.hpp>
#include <cmdline/possible_value.hpp>
#include <cmdline/static_text.hpp>
#include <cmdline/value_parser.hpp>

#include <array>
#include <bit>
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

/// A number a field may hold: a signed or unsigned integer of any width (not bool), or a double.
template <class T>
concept NumberValue = MatchValue<T> && !std::same_as<T, bool> && (std::integral<T> || std::same_as<T, double>);

template <class T>
concept UnsignedValue = NumberValue<T> && std::unsigned_integral<T>;

/// A C++ enum whose names and help come from a table of choices (`Choices`).
template <class T>
concept EnumValue = std::is_enum_v<T>;

/// The value types a positional or an option fills: each is never empty.
template <class T>
concept PlainValue =
    std::same_as<T, std::string> || std::same_as<T, std::filesystem::path> || NumberValue<T> || EnumValue<T>;

/// Whether T is a `std::optional`.
template <class T> inline constexpr bool is_optional_v = false;
/// Whether T is a `std::optional`: it is.
template <class T> inline constexpr bool is_optional_v<std::optional<T>> = true;

/// Whether T is a `std::vector`.
template <class T> inline constexpr bool is_vector_v = false;
/// Whether T is a `std::vector`: it is.
template <class T> inline constexpr bool is_vector_v<std::vector<T>> = true;

/// A value that may be absent: the field is empty then.
template <class T>
concept OptionalValue = is_optional_v<T> && PlainValue<typename T::value_type>;

/// A list of values, in command-line order.
template <class T>
concept ListValue = is_vector_v<T> && PlainValue<typename T::value_type>;

namespace detail {
template <class T> struct plain_of { using type = T; };
template <class T> struct plain_of<std::optional<T>> { using type = T; };
template <class T> struct plain_of<std::vector<T>> { using type = T; };
enum class NotAnEnum : std::uint8_t {};
}  // namespace detail

/// The type of one value of a field: T, or what a `std::optional` or `std::vector` holds.
template <class T> using plain_t = typename detail::plain_of<T>::type;

/// One value of an enum, written on the command line as `name`.
template <EnumValue E> struct Choice {
    E value;            ///< the enumerator
    StaticText name;    ///< the word that selects it
    StaticText help{};  ///< what it means; may be empty
};

/// The possible values of an enum, its names and help written once, next to the enum:
///
///     enum class Color : std::uint8_t { Auto, Always, Never };
///     inline constexpr auto colors = cmdline::choices<Color>({{Color::Auto, "auto", "When a terminal"},
///                                                             {Color::Always, "always"},
///                                                             {Color::Never, "never"}});
///
/// A row of an enum field reads it with `.possible_values<colors>()`.
template <EnumValue E, std::size_t N> struct Choices {
    using enum_type = E;                   ///< the enum whose values these are
    std::array<E, N> values{};             ///< the enumerators, in the table's order
    std::array<PossibleValue, N> shown{};  ///< their names and help, in the same order

    /// The name of `value`; empty when the table does not list it.
    [[nodiscard]] constexpr std::string_view name_of(E value) const noexcept {
        for (std::size_t i = 0; i < N; ++i)
            if (values[i] == value) return shown[i].name.view();
        return {};
    }
};

/// The table of an enum's choices, from the list written once.
template <EnumValue E, std::size_t N> consteval Choices<E, N> choices(const Choice<E> (&list)[N]) {
    Choices<E, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (list[j].value == list[i].value || list[j].name.view() == list[i].name.view())
                throw "cmdline: an enum value or name listed twice in its choices";
        out.values[i] = list[i].value;
        out.shown[i] = PossibleValue{list[i].name, list[i].help};
    }
    return out;
}

namespace detail {
template <class... Commands> std::variant<Commands...> variant_base(const std::variant<Commands...>&);
}  // namespace detail

/// A set of commands: a `std::variant` of command structs, or a class derived from one.
template <class T>
concept CommandSet = requires(const T& set) {
    detail::variant_base(set);
};

/// The `std::variant` a set is, or derives from.
template <CommandSet Set> using variant_of_t = decltype(detail::variant_base(std::declval<const Set&>()));

/// The field a `subcommands` row fills: a set, or an optional set when no subcommand is needed.
template <class T>
concept SubcommandsField = CommandSet<T> ||(is_optional_v<T>&& CommandSet<typename T::value_type>);

/// How the command line gives a row's field.
enum class RowKind : std::uint8_t {
    Positional,   ///< the next free positional word
    Option,       ///< `--name value`
    Flag,         ///< `--name`, no value: true when present
    Trailing,     ///< a positional that takes every later word
    Subcommands,  ///< not an argument: the subcommand chosen under this command
    Count,        ///< `-vvv`: how many times it is given, saturating at the field type's maximum
    Append,       ///< `--tag a --tag b`: every value, in order
    Negatable,    ///< `--cache`/`--no-cache` on one bool: the last one given wins
    Positionals,  ///< one or more positional words, options allowed between them
    Group,        ///< not an argument: rows of which at most one (or exactly one) may be given
};

/// How a never-empty field gets its value when the command line leaves it out.
enum class Presence : std::uint8_t {
    Optional,   ///< it may be left out, and keeps the value the struct gives it
    Required,   ///< it may not be left out (`.required()`)
    Defaulted,  ///< it takes its default (`.default_value(...)`)
};

namespace detail {

constexpr bool is_snake_case(std::string_view name) {
    if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

template <class T> inline constexpr bool always_false = false;

// The enum a row's choices are of; a placeholder for a field of no enum.
template <class T> using choice_enum_t = std::conditional_t<EnumValue<plain_t<T>>, plain_t<T>, NotAnEnum>;

// What a row says besides its kind and presence: kept apart so that .required() and
// .default_value() carry it into the row of their new type whole.
template <class Command, class T> struct RowData {
    T Command::*member;                               ///< the field
    char short_letter = '\0';                         ///< the short name; '\0' when there is none
    char delimiter = '\0';                            ///< splits an appended value; '\0' when none
    bool is_global = false;                           ///< accepted after the command's subcommands too
    bool default_negative = false;                    ///< the sign of a numeric default
    StaticText help_text{};                           ///< the help line
    StaticText long_name_text{};                      ///< overrides the derived long name when not empty
    StaticText value_name_text{};                     ///< overrides the derived value name when not empty
    StaticText default_text{};                        ///< a text, path or double default, as written
    std::uint64_t default_number = 0;                 ///< the magnitude of a numeric, enum or bool default
    StaticText env_name{};                            ///< the environment variable it falls back on
    StaticText conflicts_text{};                      ///< the name of the row it conflicts with
    StaticText requires_text{};                       ///< the name of the row it requires
    ValueRange range_bounds{};                        ///< the inclusive bounds, as declared
    ValueParser parser = nullptr;                     ///< the program's own reading of a value
    const choice_enum_t<T>* choice_values = nullptr;  ///< an enum field's values, in table order
    PossibleValues choice_names{};                    ///< their names and help, in the same order
};

}  // namespace detail

/// One row of a command's table: the field it fills and how the command line gives it. Made
/// by the functions of cmdline::rows and refined by its chained setters; the derivation reads
/// its members.
template <FieldName Name, RowKind Kind, class Command, class T, Presence How = Presence::Optional> struct Row
    : detail::RowData<Command, T> {
    static_assert(detail::is_snake_case(Name.view()),
                  "cmdline: a row name is lower-case snake case (\"reply_to\"): the long name and the value "
                  "name are derived from it");

    using command_type = Command;                          ///< the struct whose field it fills
    using field_type = T;                                  ///< the field's type
    using value_type = plain_t<T>;                         ///< the type of one of its values
    static constexpr std::string_view name = Name.view();  ///< the row name: the argument's identifier
    static constexpr RowKind kind = Kind;                  ///< how the command line gives the field
    static constexpr Presence presence = How;              ///< required, defaulted or neither
    /// Whether the argument has a long name.
    static constexpr bool is_option = Kind == RowKind::Option || Kind == RowKind::Flag || Kind == RowKind::Count
                                      || Kind == RowKind::Append || Kind == RowKind::Negatable;
    /// Whether the argument takes a value after its name.
    static constexpr bool takes_value = Kind == RowKind::Option || Kind == RowKind::Append;
    /// Whether the argument takes positional words.
    static constexpr bool is_positional =
        Kind == RowKind::Positional || Kind == RowKind::Trailing || Kind == RowKind::Positionals;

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
        static_assert(takes_value || is_positional, "cmdline: a flag has no value name");
        Row row = *this;
        row.value_name_text = text;
        return row;
    }
    /// Splits each value at `separator` (`--tag a,b`), keeping every piece, empty ones too.
    constexpr Row delimiter_char(char separator) const {
        static_assert(Kind == RowKind::Append, "cmdline: only an appending option splits its values");
        Row row = *this;
        row.delimiter = separator;
        return row;
    }
    /// Also accepted after any subcommand of its command, whose values then fill this field.
    constexpr Row global() const {
        static_assert(is_option, "cmdline: only an option or a flag can be global");
        Row row = *this;
        row.is_global = true;
        return row;
    }
    /// Falls back on the environment variable `variable` when the command line leaves it out.
    constexpr Row env(StaticText variable) const {
        static_assert(takes_value || is_positional || Kind == RowKind::Negatable,
                      "cmdline: only an argument that takes a value falls back on the environment");
        Row row = *this;
        row.env_name = variable;
        return row;
    }
    /// Reads each value with the program's own function, which gives a value of the field's value
    /// type, `cmdline::ParsedAs<V>`, or the message that refuses the word. A function of another
    /// value type does not compile.
    template <class V> constexpr Row value_parser(ParsedAs<V> (*read)(std::string_view)) const {
        static_assert(
            NumberValue<
                value_type> || std::same_as<value_type, std::string> || std::same_as<value_type, std::filesystem::path>,
            "cmdline: a value parser reads a text, number or path field");
        static_assert(std::same_as<V, value_type>,
                      "cmdline: a value parser whose value does not fit the field: it must return "
                      "cmdline::ParsedAs<T> of the field's value type");
        Row row = *this;
        row.parser = read;
        return row;
    }
    /// A function that may give a value of any type (`cmdline::Parsed`): refused, since the
    /// compiler cannot check what it gives against the field.
    constexpr Row value_parser(Parsed (*)(std::string_view)) const {
        static_assert(detail::always_false<T>,
                      "cmdline: a value parser of a typed row returns cmdline::ParsedAs<T> of the field's value "
                      "type, not cmdline::Parsed");
        return *this;
    }
    /// Refuses a command line that gives this row and the row named Other of the same command.
    template <FieldName Other> constexpr Row conflicts_with() const {
        static_assert(Other.view() != Name.view(), "cmdline: a row cannot conflict with itself");
        Row row = *this;
        row.conflicts_text = static_text(Other.view());  // a template argument: static storage
        return row;
    }
    /// Refuses a command line that gives this row without the row named Other of the same command.
    template <FieldName Other> constexpr Row requires_row() const {
        static_assert(Other.view() != Name.view(), "cmdline: a row cannot require itself");
        Row row = *this;
        row.requires_text = static_text(Other.view());  // a template argument: static storage
        return row;
    }
    /// Accepts only numbers from `min` to `max`, both included, shown as declared (`-365..=365`);
    /// both must be values of the field's type.
    template <class B>
    requires(std::integral<B> || std::floating_point<B>) constexpr Row range(B min, B max) const {
        static_assert(NumberValue<value_type>, "cmdline: a range on a field that holds no number");
        static_assert(!std::same_as<B, bool>, "cmdline: a range of bools");
        static_assert(std::same_as<value_type, double> || std::integral<B>,
                      "cmdline: a range of fractions on an integer field");
        if constexpr (std::integral<B> && std::integral<value_type>) {
            if (!std::in_range<value_type>(min) || !std::in_range<value_type>(max))
                throw "cmdline: a range outside the range of its field's type";
        }
        if (max < min) throw "cmdline: a range whose minimum is above its maximum";
        Row row = *this;
        if constexpr (std::floating_point<B>)
            row.range_bounds = {RangeKind::Floating, std::bit_cast<std::uint64_t>(static_cast<double>(min)),
                                std::bit_cast<std::uint64_t>(static_cast<double>(max))};
        else if constexpr (std::signed_integral<B>)
            row.range_bounds = {RangeKind::Signed, static_cast<std::uint64_t>(static_cast<std::int64_t>(min)),
                                static_cast<std::uint64_t>(static_cast<std::int64_t>(max))};
        else
            row.range_bounds = {RangeKind::Unsigned, static_cast<std::uint64_t>(min),
                                static_cast<std::uint64_t>(max)};
        return row;
    }
    /// The values an enum field accepts: its table of choices (`cmdline::choices`), by name.
    template <const auto& Table> constexpr Row possible_values() const {
        static_assert(std::same_as<typename std::remove_cvref_t<decltype(Table)>::enum_type, value_type>,
                      "cmdline: possible values on a field that is not of their enum type");
        Row row = *this;
        row.choice_values = Table.values.data();
        row.choice_names = static_possible_values(Table.shown);
        return row;
    }
    /// The parse fails without it; a list then needs one value or more.
    constexpr Row<Name, Kind, Command, T, Presence::Required> required() const {
        static_assert(!is_optional_v<T>,
                      "cmdline: .required() on a std::optional field: its type says it may be absent");
        static_assert(Kind == RowKind::Positional || Kind == RowKind::Option || Kind == RowKind::Positionals
                          || Kind == RowKind::Trailing,
                      "cmdline: only a positional, a list of them or an option can be .required()");
        static_assert(How == Presence::Optional, "cmdline: a field is either .required() or has a default");
        return with<Presence::Required>();
    }
    /// The default of a text or path field, or of a double field as it is written
    /// (`.default_value("0.5")`): a decimal number, shown in help as written.
    constexpr Row<Name, Kind, Command, T, Presence::Defaulted> default_value(StaticText text) const {
        check_default();
        static_assert(
            std::same_as<T, std::string> || std::same_as<T, std::filesystem::path> || std::same_as<T, double>,
            "cmdline: a default of the wrong type: a text default for a field that is no text, path or "
            "double");
        if constexpr (std::same_as<T, double>)
            if (!detail::is_decimal_text(text.view()) || !detail::fits_double(text.view()))
                throw "cmdline: a default of a double field that is no decimal number within a double's range";
        auto row = with<Presence::Defaulted>();
        row.default_text = text;
        return row;
    }
    /// The default of a number field, which must fit the field's type; of a negatable flag, a bool.
    template <std::integral D>
    constexpr Row<Name, Kind, Command, T, Presence::Defaulted> default_value(D number) const {
        check_default();
        if constexpr (std::same_as<D, bool>) {
            static_assert(
                Kind == RowKind::Negatable,
                "cmdline: a default of the wrong type: a bool default for a field that is no negatable flag");
        } else {
            static_assert(NumberValue<T>,
                          "cmdline: a default of the wrong type: a number default for a field that is no number");
            if constexpr (std::integral<T>) {
                if (!std::in_range<T>(number)) throw "cmdline: a default outside the range of its field's type";
            }
        }
        auto row = with<Presence::Defaulted>();
        if constexpr (std::signed_integral<D>) row.default_negative = number < 0;
        row.default_number = row.default_negative
                                 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(number)
                                 : static_cast<std::uint64_t>(number);
        return row;
    }
    /// The default of an enum field: one of its possible values.
    template <EnumValue D>
    constexpr Row<Name, Kind, Command, T, Presence::Defaulted> default_value(D value) const {
        check_default();
        static_assert(std::same_as<D, T>,
                      "cmdline: a default of the wrong type: an enum default for another field");
        auto row = with<Presence::Defaulted>();
        row.default_number = static_cast<std::uint64_t>(value);
        return row;
    }
    /// Any other default: refused.
    template <class D>
    requires(!std::integral<D> && !EnumValue<D> && !std::convertible_to<const D&, StaticText>) constexpr Row
        default_value(const D&) const {
        static_assert(detail::always_false<D>, "cmdline: a default of the wrong type for its field");
        return *this;
    }

private:
    static constexpr void check_default() {
        static_assert(
            !is_optional_v<T>,
            "cmdline: a default on a std::optional field: the field is empty when absent, or not optional");
        static_assert(How == Presence::Optional, "cmdline: a field is either .required() or has a default");
        static_assert(Kind == RowKind::Positional || Kind == RowKind::Option || Kind == RowKind::Negatable,
                      "cmdline: only a positional, an option or a negatable flag has a default");
    }

    template <Presence P> constexpr Row<Name, Kind, Command, T, P> with() const {
        Row<Name, Kind, Command, T, P> row{{this->member}};
        static_cast<detail::RowData<Command, T>&>(row) = *this;
        return row;
    }

    template <FieldName, RowKind, class, class, Presence> friend struct Row;
};

/// A group of rows of the same command, of which the command line may give at most one, or
/// with `.required()` exactly one. It fills no field.
template <FieldName Name, Presence How, FieldName... Members> struct GroupRow {
    static_assert(detail::is_snake_case(Name.view()), "cmdline: a group name is lower-case snake case");
    static_assert(sizeof...(Members) >= 2, "cmdline: a group has two members or more");

    using field_type = void;                               ///< a group fills no field
    static constexpr std::string_view name = Name.view();  ///< the group's identifier
    static constexpr RowKind kind = RowKind::Group;        ///< not an argument
    static constexpr Presence presence = How;              ///< Required: exactly one member
    /// The names of its rows; template arguments, so static storage.
    static constexpr std::array<StaticText, sizeof...(Members)> members{static_text(Members.view())...};

    /// One of the members must be given.
    constexpr GroupRow<Name, Presence::Required, Members...> required() const {
        static_assert(How == Presence::Optional, "cmdline: a group is .required() once");
        return {};
    }
};

namespace detail {

// A never-empty field says how it gets a value: checked where a command's rows are listed,
// once per row type, since a row's setters come after the row.
template <class R> consteval bool check_row() {
    static_assert(
        !(PlainValue<typename R::field_type> && (R::kind == RowKind::Positional || R::kind == RowKind::Option)
          && R::presence == Presence::Optional),
        "cmdline: a never-empty field must be .required() or have a .default_value(); a field the "
        "command line may leave out is a std::optional");
    return true;
}

}  // namespace detail

/// The functions a command's `fields` uses to list its rows: `using namespace cmdline::rows;`.
namespace rows {

/// The next free positional word fills the field.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Positional, Command, T> positional(T Command::*member) {
    static_assert(PlainValue<T> || OptionalValue<T>,
                  "cmdline: a positional fills a text, number, enum or path field, or an optional one");
    return {{member}};
}

/// `--name value` fills the field.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Option, Command, T> option(T Command::*member) {
    static_assert(PlainValue<T> || OptionalValue<T>,
                  "cmdline: an option fills a text, number, enum or path field, or an optional one");
    return {{member}};
}

/// `--name` sets the field to true.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Flag, Command, T> flag(T Command::*member) {
    static_assert(std::same_as<T, bool>, "cmdline: a flag fills a bool field");
    return {{member}};
}

/// Every word after the first value fills the list, whatever its form; `.required()` asks for
/// one word at least.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Trailing, Command, T> trailing(T Command::*member) {
    static_assert(std::same_as<T, std::vector<std::string>>,
                  "cmdline: a trailing list fills a std::vector<std::string>");
    return {{member}};
}

/// `-v`, `-vv`, `--verbose --verbose`: the field counts them, stopping at its type's maximum.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Count, Command, T> count(T Command::*member) {
    static_assert(UnsignedValue<T>, "cmdline: a count fills an unsigned integer field");
    return {{member}};
}

/// `--name a --name b`: the list holds every value, in order (`.delimiter_char(',')` splits them).
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Append, Command, T> append(T Command::*member) {
    static_assert(ListValue<T>, "cmdline: an appending option fills a std::vector of values");
    return {{member}};
}

/// `--name` sets the field to true and `--no-name` to false; the last one given wins.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Negatable, Command, T> negatable(T Command::*member) {
    static_assert(std::same_as<T, bool>, "cmdline: a negatable flag fills a bool field");
    return {{member}};
}

/// Every positional word from here on fills the list, options allowed between them
/// (`add buy -t x milk`); `.required()` asks for one at least.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Positionals, Command, T> positionals(T Command::*member) {
    static_assert(ListValue<T>, "cmdline: a list of positionals fills a std::vector of values");
    return {{member}};
}

/// At most one of the rows named Members may be given (`.required()`: exactly one); each must
/// be a row of the same command.
template <FieldName Name, FieldName... Members> constexpr GroupRow<Name, Presence::Optional, Members...> group() {
    return {};
}

/// The field holds the command chosen under this one: a set (one is needed) or an optional set.
template <FieldName Name, class Command, class T>
constexpr Row<Name, RowKind::Subcommands, Command, T> subcommands(T Command::*member) {
    static_assert(SubcommandsField<T>,
                  "cmdline: subcommands fill a std::variant of command structs, or an optional one");
    return {{member}};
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

template <class Command> inline constexpr UpperCamel<Command::declaration.name.view().size()> variant_name_text{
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
