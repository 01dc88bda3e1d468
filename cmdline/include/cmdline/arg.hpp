// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// One declared argument: a positional value, a flag, or an option, with what it does when
/// given, the values it accepts, and how it relates to the others.

#include <cmdline/detail/taken_out_types.hpp>
#include <cmdline/possible_value.hpp>
#include <cmdline/static_text.hpp>
#include <cmdline/value_type.hpp>

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cmdline {

/// What an option does each time it is given.
enum class ArgAction : std::uint8_t {
    Set,      ///< records its one value; given twice is an error
    Count,    ///< a flag whose occurrences add up, saturating at its value type's maximum
    Append,   ///< each occurrence adds its value (or its delimited values), in order
    Help,     ///< a flag that ends the parse with the command's help, as the built-in `-h`/`--help`
    Version,  ///< a flag that ends the parse with the version, as the built-in `-V`/`--version`
};

/// The kind of the bounds of a declared range, as Arg::range was given them.
enum class RangeKind : std::uint8_t { None, Signed, Unsigned, Floating };

/// Inclusive bounds on a number, as declared: read them as the kind says.
struct ValueRange {
    RangeKind kind = RangeKind::None;  ///< how the bounds read; None: no range
    std::uint64_t min_bits = 0;        ///< std::int64_t, std::uint64_t or double, by `kind`
    std::uint64_t max_bits = 0;        ///< the same

    /// The bound as a signed integer (RangeKind::Signed).
    [[nodiscard]] constexpr std::int64_t signed_min() const noexcept {
        return std::bit_cast<std::int64_t>(min_bits);
    }
    /// @copydoc signed_min()
    [[nodiscard]] constexpr std::int64_t signed_max() const noexcept {
        return std::bit_cast<std::int64_t>(max_bits);
    }
    /// The bound as a double (RangeKind::Floating).
    [[nodiscard]] constexpr double floating_min() const noexcept { return std::bit_cast<double>(min_bits); }
    /// @copydoc floating_min()
    [[nodiscard]] constexpr double floating_max() const noexcept { return std::bit_cast<double>(max_bits); }
};

class Parsed;
template <class T> class ParsedAs;

namespace detail {

// A typed value parser's function, in the member of its value type: one union nested per
// type, each made with the function or the rest that holds it.
template <class List> union ParserSlots;
template <class H, class... L> union ParserSlots<TypeList<H, L...>> {
    std::nullptr_t none;
    ParsedAs<H> (*read)(std::string_view);
    ParserSlots<TypeList<L...>> rest;

    constexpr ParserSlots() noexcept : none(nullptr) {}
    constexpr explicit ParserSlots(ParsedAs<H> (*function)(std::string_view)) noexcept : read(function) {}
    template <class T> constexpr explicit ParserSlots(ParsedAs<T> (*function)(std::string_view)) noexcept
        : rest(function) {}

    template <class T> constexpr ParsedAs<T> (*get() const noexcept)(std::string_view) {
        if constexpr (std::is_same_v<T, H>)
            return read;
        else
            return rest.template get<T>();
    }
};
template <class Last> union ParserSlots<TypeList<Last>> {
    std::nullptr_t none;
    ParsedAs<Last> (*read)(std::string_view);

    constexpr ParserSlots() noexcept : none(nullptr) {}
    constexpr explicit ParserSlots(ParsedAs<Last> (*function)(std::string_view)) noexcept : read(function) {}

    template <class T> constexpr ParsedAs<T> (*get() const noexcept)(std::string_view) { return read; }
};

}  // namespace detail

/// A program's own reading of a word (see value_parser.hpp): a function that gives the value or
/// the message that refuses the word. One that returns `ParsedAs<T>` says its value type, and
/// a typed row checks it against its field when it is compiled; one that returns `Parsed` may
/// give any type, which the parse checks against the argument's.
class ValueParser {
public:
    /// No parser: the value type's own rule reads the word.
    constexpr ValueParser() noexcept = default;
    /// No parser.
    constexpr ValueParser(std::nullptr_t) noexcept {}
    /// A parser whose value may be of any type.
    constexpr ValueParser(Parsed (*read)(std::string_view)) noexcept : any_(read) {}
    /// A parser of values of type T.
    template <class T> constexpr ValueParser(ParsedAs<T> (*read)(std::string_view)) noexcept
        : read_(read), type_(static_cast<ValueType>(detail::taken_out_place<T>)), typed_(true) {
        static_assert(detail::taken_out_place<T> < detail::TakenOutTypes::size,
                      "cmdline: ParsedAs<T> of a type no value is taken out as");
    }

    /// Whether there is a parser.
    [[nodiscard]] constexpr explicit operator bool() const noexcept { return typed_ || any_ != nullptr; }
    /// Whether its function says its value type (returns `ParsedAs<T>`).
    [[nodiscard]] constexpr bool is_typed() const noexcept { return typed_; }
    /// The value type of a typed parser.
    [[nodiscard]] constexpr ValueType value_type() const noexcept { return type_; }
    /// The function of a parser of any type; null for a typed one.
    [[nodiscard]] constexpr Parsed (*any() const noexcept)(std::string_view) { return any_; }
    /// The function of a typed parser of T; null when it is of another type or of any.
    template <class T> [[nodiscard]] constexpr ParsedAs<T> (*typed() const noexcept)(std::string_view) {
        if (!typed_ || type_ != static_cast<ValueType>(detail::taken_out_place<T>)) return nullptr;
        return read_.template get<T>();
    }

private:
    Parsed (*any_)(std::string_view) = nullptr;
    detail::ParserSlots<detail::TakenOutTypes> read_{};
    ValueType type_ = ValueType::Text;
    bool typed_ = false;
};

namespace detail {
// Not constexpr: a constant Arg whose default does not convert to its value type stops the
// compilation at this call, which names the fault.
inline void default_value_does_not_convert_to_the_value_type() noexcept {}

}  // namespace detail

/// One argument of a command, configured by chained setters. An argument with a long or a
/// short name is an option (or a flag); one with neither is positional, and positional
/// arguments take the words in declaration order. Every setter works on a named argument
/// and on a temporary alike: `Arg("id").required()`.
class Arg {
public:
    /// An argument whose values are taken out of Matches under `id`.
    constexpr explicit Arg(StaticText id) noexcept : id_(id) {}

    /// Makes the argument an option written `--name`.
    constexpr Arg& long_name(StaticText name) & noexcept {
        long_name_ = name;
        return *this;
    }
    /// @copydoc long_name(StaticText)&
    constexpr Arg&& long_name(StaticText name) && noexcept { return std::move(long_name(name)); }

    /// Makes the argument an option written `-x`.
    constexpr Arg& short_name(char letter) & noexcept {
        short_name_ = letter;
        return *this;
    }
    /// @copydoc short_name(char)&
    constexpr Arg&& short_name(char letter) && noexcept { return std::move(short_name(letter)); }

    /// The name of the value in help and messages (`<TIMEOUT>`); the identifier by default.
    constexpr Arg& value_name(StaticText name) & noexcept {
        value_name_ = name;
        return *this;
    }
    /// @copydoc value_name(StaticText)&
    constexpr Arg&& value_name(StaticText name) && noexcept { return std::move(value_name(name)); }

    /// The argument's line in help.
    constexpr Arg& help(StaticText text) & noexcept {
        help_ = text;
        return *this;
    }
    /// @copydoc help(StaticText)&
    constexpr Arg&& help(StaticText text) && noexcept { return std::move(help(text)); }

    /// A required argument missing from the command line fails the parse.
    constexpr Arg& required(bool on = true) & noexcept {
        required_ = on;
        return *this;
    }
    /// @copydoc required(bool)&
    constexpr Arg&& required(bool on = true) && noexcept { return std::move(required(on)); }

    /// The type each value converts to (ValueType::Text unless set).
    constexpr Arg& value_type(ValueType type) & noexcept {
        type_ = type;
        check_default();
        return *this;
    }
    /// @copydoc value_type(ValueType)&
    constexpr Arg&& value_type(ValueType type) && noexcept { return std::move(value_type(type)); }

    /// Takes no value: recorded as true when present, false when absent. Implies ValueType::Bool.
    constexpr Arg& flag() & noexcept {
        flag_ = true;
        type_ = ValueType::Bool;
        return *this;
    }
    /// @copydoc flag()&
    constexpr Arg&& flag() && noexcept { return std::move(flag()); }

    /// Parsed like a value from the command line when the argument is absent (split at the
    /// delimiter, when one is declared). A flag has no default, except a negatable one: "true"
    /// or "false". A default that does not convert to the value type is a fault of the
    /// declaration: a constant Arg (`constexpr`, a static table) with such a default does not
    /// compile, and parse throws DeclarationError, naming the command and the argument, when it
    /// would use one (or one outside the possible values or the range).
    constexpr Arg& default_value(StaticText text) & noexcept {
        default_ = text;
        has_default_ = true;
        check_default();
        return *this;
    }
    /// @copydoc default_value(StaticText)&
    constexpr Arg&& default_value(StaticText text) && noexcept { return std::move(default_value(text)); }

    /// One or more values: once the first is taken, every later word is a further value,
    /// whatever its form. Only the last positional argument may be trailing.
    constexpr Arg& trailing() & noexcept {
        trailing_ = true;
        return *this;
    }
    /// @copydoc trailing()&
    constexpr Arg&& trailing() && noexcept { return std::move(trailing()); }

    /// What each occurrence does; ArgAction::Set unless set. Prefer count() and append().
    constexpr Arg& action(ArgAction action) & noexcept {
        action_ = action;
        return *this;
    }
    /// @copydoc action(ArgAction)&
    constexpr Arg&& action(ArgAction action) && noexcept { return std::move(this->action(action)); }

    /// A flag that counts its occurrences (`-vvv`, `-v -v`, `--verbose --verbose`), taken out
    /// as its value type: ValueType::U8 unless value_type() follows. Absent, it counts 0; the
    /// count stops at the type's maximum instead of wrapping.
    constexpr Arg& count() & noexcept {
        flag_ = true;
        action_ = ArgAction::Count;
        type_ = ValueType::U8;
        return *this;
    }
    /// @copydoc count()&
    constexpr Arg&& count() && noexcept { return std::move(count()); }

    /// An option that may be given again: each value is kept, in command-line order, and
    /// taken out with Matches::remove_many().
    constexpr Arg& append() & noexcept {
        action_ = ArgAction::Append;
        return *this;
    }
    /// @copydoc append()&
    constexpr Arg&& append() && noexcept { return std::move(append()); }

    /// Splits each value at `delimiter` (`--tag a,b`), keeping every piece, empty ones too.
    constexpr Arg& value_delimiter(char delimiter) & noexcept {
        delimiter_ = delimiter;
        check_default();
        return *this;
    }
    /// @copydoc value_delimiter(char)&
    constexpr Arg&& value_delimiter(char delimiter) && noexcept { return std::move(value_delimiter(delimiter)); }

    /// A flag with a long name that also answers to `--no-<name>`, which records false; the
    /// last one given wins, and either may be given any number of times.
    constexpr Arg& negatable() & noexcept {
        negatable_ = true;
        check_default();
        return *this;
    }
    /// @copydoc negatable()&
    constexpr Arg&& negatable() && noexcept { return std::move(negatable()); }

    /// An option of a command that is also accepted after any of its subcommands, whose
    /// Matches see its value too.
    constexpr Arg& global() & noexcept {
        global_ = true;
        return *this;
    }
    /// @copydoc global()&
    constexpr Arg&& global() && noexcept { return std::move(global()); }

    /// A positional argument of one or more values: every later positional word is a further
    /// value, and options may stand between them (`add buy -t x milk`). Only the last
    /// positional argument may take several values.
    constexpr Arg& multiple_values() & noexcept {
        multiple_ = true;
        return *this;
    }
    /// @copydoc multiple_values()&
    constexpr Arg&& multiple_values() && noexcept { return std::move(multiple_values()); }

    /// Accepts only these values (compared byte for byte), listed in help and offered by
    /// completion.
    constexpr Arg& possible_values(PossibleValues values) & noexcept {
        possible_ = values;
        return *this;
    }
    /// @copydoc possible_values(PossibleValues)&
    constexpr Arg&& possible_values(PossibleValues values) && noexcept {
        return std::move(possible_values(values));
    }

    /// Accepts only numbers from `min` to `max`, both included; shown as `min..=max`.
    template <class T>
    requires(std::integral<T> || std::floating_point<T>) constexpr Arg& range(T min, T max) & noexcept {
        if constexpr (std::floating_point<T>) {
            range_ = {RangeKind::Floating, std::bit_cast<std::uint64_t>(static_cast<double>(min)),
                      std::bit_cast<std::uint64_t>(static_cast<double>(max))};
        } else if constexpr (std::signed_integral<T>) {
            range_ = {RangeKind::Signed, static_cast<std::uint64_t>(static_cast<std::int64_t>(min)),
                      static_cast<std::uint64_t>(static_cast<std::int64_t>(max))};
        } else {
            range_ = {RangeKind::Unsigned, static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max)};
        }
        return *this;
    }
    /// @copydoc range(T, T)&
    template <class T>
    requires(std::integral<T> || std::floating_point<T>) constexpr Arg&& range(T min, T max) && noexcept {
        return std::move(range(min, max));
    }

    /// Reads each value with the program's own function instead of the value type's rule;
    /// the function gives a value of the declared type, or the message that refuses the word.
    constexpr Arg& value_parser(ValueParser parser) & noexcept {
        parser_ = parser;
        return *this;
    }
    /// @copydoc value_parser(ValueParser)&
    constexpr Arg&& value_parser(ValueParser parser) && noexcept { return std::move(value_parser(parser)); }

    /// Takes its value from the environment variable `name` when the command line does not
    /// give it; an empty variable counts as unset. Help shows the name, never the value.
    constexpr Arg& env(StaticText name) & noexcept {
        env_ = name;
        return *this;
    }
    /// @copydoc env(StaticText)&
    constexpr Arg&& env(StaticText name) && noexcept { return std::move(env(name)); }

    /// Refuses a command line that gives both this argument and the one with identifier `id`.
    constexpr Arg& conflicts_with(StaticText id) & noexcept {
        conflicts_with_ = id;
        return *this;
    }
    /// @copydoc conflicts_with(StaticText)&
    constexpr Arg&& conflicts_with(StaticText id) && noexcept { return std::move(conflicts_with(id)); }

    /// Refuses a command line that gives this argument without the one with identifier `id`.
    constexpr Arg& requires_arg(StaticText id) & noexcept {
        requires_ = id;
        return *this;
    }
    /// @copydoc requires_arg(StaticText)&
    constexpr Arg&& requires_arg(StaticText id) && noexcept { return std::move(requires_arg(id)); }

    /// The identifier its values are recorded under.
    [[nodiscard]] constexpr std::string_view id() const noexcept { return id_; }
    /// The long name without "--"; empty when there is none.
    [[nodiscard]] constexpr std::string_view long_name() const noexcept { return long_name_; }
    /// The short letter; '\0' when there is none.
    [[nodiscard]] constexpr char short_name() const noexcept { return short_name_; }
    /// The value name as help shows it: the declared one, else the identifier.
    [[nodiscard]] constexpr std::string_view value_name() const noexcept {
        return value_name_.empty() ? id_ : value_name_;
    }
    /// The help line; empty when there is none.
    [[nodiscard]] constexpr std::string_view help() const noexcept { return help_; }
    /// Whether the parse fails without it.
    [[nodiscard]] constexpr bool is_required() const noexcept { return required_; }
    /// The type each value converts to.
    [[nodiscard]] constexpr ValueType value_type() const noexcept { return type_; }
    /// Whether it takes no value.
    [[nodiscard]] constexpr bool is_flag() const noexcept { return flag_; }
    /// Whether a default is declared.
    [[nodiscard]] constexpr bool has_default() const noexcept { return has_default_; }
    /// The default text; meaningful when has_default().
    [[nodiscard]] constexpr std::string_view default_value() const noexcept { return default_; }
    /// Whether it takes every remaining word once it has its first value.
    [[nodiscard]] constexpr bool is_trailing() const noexcept { return trailing_; }
    /// What each occurrence does.
    [[nodiscard]] constexpr ArgAction action() const noexcept { return action_; }
    /// The character that splits a value; '\0' when values are not split.
    [[nodiscard]] constexpr char value_delimiter() const noexcept { return delimiter_; }
    /// Whether `--no-<name>` records false.
    [[nodiscard]] constexpr bool is_negatable() const noexcept { return negatable_; }
    /// Whether its subcommands accept it too.
    [[nodiscard]] constexpr bool is_global() const noexcept { return global_; }
    /// Whether it is a positional argument of one or more values.
    [[nodiscard]] constexpr bool is_multiple_values() const noexcept { return multiple_; }
    /// Whether it keeps more than one value (appended, or a list of positional values).
    [[nodiscard]] constexpr bool takes_many() const noexcept {
        return action_ == ArgAction::Append || multiple_ || trailing_;
    }
    /// The only values it accepts; empty when any is.
    [[nodiscard]] constexpr std::span<const PossibleValue> possible_values() const noexcept {
        return possible_.view();
    }
    /// Its inclusive range; RangeKind::None when it has none.
    [[nodiscard]] constexpr const ValueRange& range() const noexcept { return range_; }
    /// The program's own value parser; null when the value type's rule reads the values.
    [[nodiscard]] constexpr const ValueParser& value_parser() const noexcept { return parser_; }
    /// The environment variable it falls back to; empty when there is none.
    [[nodiscard]] constexpr std::string_view env() const noexcept { return env_; }
    /// The identifier it conflicts with; empty when there is none.
    [[nodiscard]] constexpr std::string_view conflicts_with() const noexcept { return conflicts_with_; }
    /// The identifier it requires; empty when there is none.
    [[nodiscard]] constexpr std::string_view requires_arg() const noexcept { return requires_; }
    /// Whether it has neither a long nor a short name.
    [[nodiscard]] constexpr bool is_positional() const noexcept {
        return long_name_.empty() && short_name_ == '\0';
    }

private:
    // The rules of the value types that compile-time checking can afford: all but valid UTF-8.
    static constexpr bool may_convert(ValueType type, std::string_view text) noexcept {
        switch (detail::entry_of(type).rule) {
            case detail::WordRule::Text: return true;
            case detail::WordRule::Bool: return text == "true" || text == "false";
            case detail::WordRule::Path: return !text.empty();
            case detail::WordRule::Decimal: return detail::is_decimal_text(text) && detail::fits_double(text);
            case detail::WordRule::Unsigned:
            case detail::WordRule::Signed: break;
        }
        return detail::read_integer(text, detail::entry_of(type)).outcome == detail::IntegerOutcome::Fits;
    }
    // Each piece, as the parser splits the default at the delimiter.
    static constexpr bool may_convert_all(ValueType type, std::string_view text, char delimiter) noexcept {
        for (std::size_t start = 0;;) {
            const std::size_t end = delimiter == '\0' ? std::string_view::npos : text.find(delimiter, start);
            if (!may_convert(type, text.substr(start, end == std::string_view::npos ? end : end - start)))
                return false;
            if (end == std::string_view::npos) return true;
            start = end + 1;
        }
    }
    // Only a negatable flag's default is used, and it is "true" or "false".
    constexpr void check_default() const noexcept {
        if (!std::is_constant_evaluated() || !has_default_ || (flag_ && !negatable_)) return;
        const bool fits =
            flag_ ? may_convert(ValueType::Bool, default_) : may_convert_all(type_, default_, delimiter_);
        if (!fits) detail::default_value_does_not_convert_to_the_value_type();
    }

    // What a parse reads for every argument it looks at comes first, so that walking a table
    // touches as little memory as it can; the settings of the rarer kinds come last.
    std::string_view id_;
    std::string_view long_name_;
    char short_name_ = '\0';
    char delimiter_ = '\0';
    ValueType type_ = ValueType::Text;
    ArgAction action_ = ArgAction::Set;
    bool required_ = false;
    bool flag_ = false;
    bool has_default_ = false;
    bool trailing_ = false;
    bool negatable_ = false;
    bool global_ = false;
    bool multiple_ = false;
    std::string_view value_name_;
    std::string_view default_;
    std::string_view help_;
    std::string_view env_;
    std::string_view conflicts_with_;
    std::string_view requires_;
    PossibleValues possible_;
    ValueRange range_;
    ValueParser parser_{};
};

}  // namespace cmdline
