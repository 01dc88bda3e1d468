#pragma once
// One declared argument: a positional value, a flag, or an option with one value.
// Declaration texts are views over string literals: building a tree copies no text.

#include <cstdint>
#include <string_view>

namespace cmdline {

enum class ValueType : std::uint8_t { Text, Bool, U64, U32, Path };

std::string_view to_string(ValueType type) noexcept;

class Arg {
public:
    constexpr explicit Arg(std::string_view id) noexcept : id_(id) {}

    // An option is written --long-name or -s; an argument with neither is positional.
    constexpr Arg& long_name(std::string_view name) noexcept {
        long_name_ = name;
        return *this;
    }
    constexpr Arg& short_name(char letter) noexcept {
        short_name_ = letter;
        return *this;
    }
    constexpr Arg& value_name(std::string_view name) noexcept {
        value_name_ = name;
        return *this;
    }
    constexpr Arg& help(std::string_view text) noexcept {
        help_ = text;
        return *this;
    }
    constexpr Arg& required(bool on = true) noexcept {
        required_ = on;
        return *this;
    }
    constexpr Arg& value_type(ValueType type) noexcept {
        type_ = type;
        return *this;
    }
    // Takes no value: recorded as true when present, false when absent. Implies ValueType::Bool.
    constexpr Arg& flag() noexcept {
        flag_ = true;
        type_ = ValueType::Bool;
        return *this;
    }
    // Parsed like a value from the command line when the argument is absent.
    constexpr Arg& default_value(std::string_view text) noexcept {
        default_ = text;
        has_default_ = true;
        return *this;
    }
    // One or more values; once the first is taken, every later word is a further value.
    constexpr Arg& trailing() noexcept {
        trailing_ = true;
        return *this;
    }

    constexpr std::string_view id() const noexcept { return id_; }
    constexpr std::string_view get_long_name() const noexcept { return long_name_; }
    constexpr char get_short_name() const noexcept { return short_name_; }
    constexpr std::string_view get_value_name() const noexcept { return value_name_.empty() ? id_ : value_name_; }
    constexpr std::string_view get_help() const noexcept { return help_; }
    constexpr bool is_required() const noexcept { return required_; }
    constexpr ValueType get_value_type() const noexcept { return type_; }
    constexpr bool is_flag() const noexcept { return flag_; }
    constexpr bool has_default() const noexcept { return has_default_; }
    constexpr std::string_view get_default() const noexcept { return default_; }
    constexpr bool is_trailing() const noexcept { return trailing_; }
    constexpr bool is_positional() const noexcept { return long_name_.empty() && short_name_ == '\0'; }

private:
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
