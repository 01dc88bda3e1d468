#pragma once
/// @file
/// One declared argument: a positional value, a flag, or an option with one value.

#include <cmdline/static_text.hpp>

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cmdline {

/// The type a value converts to when it is parsed, and the type it is taken out as.
enum class ValueType : std::uint8_t {
    Text,  ///< valid UTF-8; taken out as `std::string`
    Bool,  ///< "true" or "false", or a flag's presence; taken out as `bool`
    U64,   ///< an optional '+' and decimal digits that fit; taken out as `std::uint64_t`
    U32,   ///< the same within 32 bits; taken out as `std::uint32_t`
    Path,  ///< any bytes but none; taken out as `std::filesystem::path`
};

/// "text", "true/false", "u64", "u32" or "path", as messages name the type.
[[nodiscard]] std::string_view to_string(ValueType type) noexcept;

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

    /// Parsed like a value from the command line when the argument is absent. A default that
    /// does not convert to the value type is a fault of the declaration: a constant Arg
    /// (`constexpr`, a static table) with such a default does not compile, and parse throws
    /// DeclarationError, naming the command and the argument, when it would use one.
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

    /// The identifier its values are recorded under.
    [[nodiscard]] constexpr std::string_view id() const noexcept { return id_; }
    /// The long name without "--"; empty when there is none.
    [[nodiscard]] constexpr std::string_view get_long_name() const noexcept { return long_name_; }
    /// The short letter; '\0' when there is none.
    [[nodiscard]] constexpr char get_short_name() const noexcept { return short_name_; }
    /// The value name as help shows it: the declared one, else the identifier.
    [[nodiscard]] constexpr std::string_view get_value_name() const noexcept {
        return value_name_.empty() ? id_ : value_name_;
    }
    /// The help line; empty when there is none.
    [[nodiscard]] constexpr std::string_view get_help() const noexcept { return help_; }
    /// Whether the parse fails without it.
    [[nodiscard]] constexpr bool is_required() const noexcept { return required_; }
    /// The type each value converts to.
    [[nodiscard]] constexpr ValueType get_value_type() const noexcept { return type_; }
    /// Whether it takes no value.
    [[nodiscard]] constexpr bool is_flag() const noexcept { return flag_; }
    /// Whether a default is declared.
    [[nodiscard]] constexpr bool has_default() const noexcept { return has_default_; }
    /// The default text; meaningful when has_default().
    [[nodiscard]] constexpr std::string_view get_default() const noexcept { return default_; }
    /// Whether it takes every remaining word once it has its first value.
    [[nodiscard]] constexpr bool is_trailing() const noexcept { return trailing_; }
    /// Whether it has neither a long nor a short name.
    [[nodiscard]] constexpr bool is_positional() const noexcept {
        return long_name_.empty() && short_name_ == '\0';
    }

private:
    // The rules of the value types that compile-time checking can afford: all but valid UTF-8.
    static constexpr bool may_convert(ValueType type, std::string_view text) noexcept {
        switch (type) {
            case ValueType::Text: return true;
            case ValueType::Bool: return text == "true" || text == "false";
            case ValueType::Path: return !text.empty();
            case ValueType::U64:
            case ValueType::U32: {
                if (text.starts_with('+')) text.remove_prefix(1);
                const std::uint64_t max = type == ValueType::U32 ? std::numeric_limits<std::uint32_t>::max()
                                                                 : std::numeric_limits<std::uint64_t>::max();
                std::uint64_t value = 0;
                for (char c : text) {
                    if (c < '0' || c > '9') return false;
                    const auto digit = static_cast<std::uint64_t>(c - '0');
                    if (value > (max - digit) / 10) return false;
                    value = value * 10 + digit;
                }
                return !text.empty();
            }
        }
        return false;
    }
    // A flag's default is never used, so it is never a fault.
    constexpr void check_default() const noexcept {
        if (std::is_constant_evaluated() && has_default_ && !flag_ && !may_convert(type_, default_))
            detail::default_value_does_not_convert_to_the_value_type();
    }

    std::string_view id_;
    std::string_view long_name_;
    std::string_view value_name_;
    std::string_view help_;
    std::string_view default_;
    char short_name_ = '\0';
    ValueType type_ = ValueType::Text;
    bool required_ = false;
    bool flag_ = false;
    bool has_default_ = false;
    bool trailing_ = false;
};

}  // namespace cmdline
