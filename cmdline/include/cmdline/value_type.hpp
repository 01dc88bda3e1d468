// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// The types a value converts to, and the one table that says what each is: its name in
/// messages, the rule its words follow, its limits and what completion offers for it. The
/// parser and the compile-time checks of declarations read the same table and the same rules.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace cmdline {

/// The type a value converts to when it is parsed, and the type it is taken out as.
enum class ValueType : std::uint8_t {
    Text,  ///< valid UTF-8; taken out as `std::string`
    Bool,  ///< "true" or "false", or a flag's presence; taken out as `bool`
    U64,   ///< an optional '+' and decimal digits that fit; taken out as `std::uint64_t`
    U32,   ///< the same within 32 bits; taken out as `std::uint32_t`
    Path,  ///< any bytes but none; taken out as `std::filesystem::path`
    I8,    ///< an optional '+' or '-' and decimal digits that fit; taken out as `std::int8_t`
    I16,   ///< the same within 16 bits; taken out as `std::int16_t`
    I32,   ///< the same within 32 bits; taken out as `std::int32_t`
    I64,   ///< the same within 64 bits; taken out as `std::int64_t`
    U8,    ///< an optional '+' and decimal digits that fit; taken out as `std::uint8_t`
    U16,   ///< the same within 16 bits; taken out as `std::uint16_t`
    /// a decimal number (`-1.5`, `.5`, `1e3`) read as the nearest double, so one too small to
    /// tell from zero reads as 0; one beyond the largest double is refused. Taken out as `double`
    F64,
};

namespace detail {

// How the words of a type convert.
enum class WordRule : std::uint8_t { Text, Path, Bool, Unsigned, Signed, Decimal };

// What completion offers for a value of the type, when the argument lists no possible values
// (those are offered whatever the type).
enum class Offered : std::uint8_t { Nothing, Files };

// One value type. Help shows no type of its own: the value name, the default as written and
// the possible values, whatever the type.
struct ValueTypeEntry {
    ValueType type;
    std::string_view name;               // as messages name the type: "u32", "true/false"
    WordRule rule;                       // how a word converts
    std::uint64_t largest = 0;           // an integer type's largest value
    std::uint64_t below_zero = 0;        // a signed integer type's smallest value, negated
    Offered offered = Offered::Nothing;  // what completion offers
};

template <class T> constexpr ValueTypeEntry integer_entry(ValueType type, std::string_view name) {
    constexpr bool is_signed = std::numeric_limits<T>::is_signed;
    return {type, name, is_signed ? WordRule::Signed : WordRule::Unsigned,
            static_cast<std::uint64_t>(std::numeric_limits<T>::max()),
            is_signed ? static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1 : 0};
}

// In the order of ValueType.
inline constexpr ValueTypeEntry value_types[] = {
    {ValueType::Text, "text", WordRule::Text},
    {ValueType::Bool, "true/false", WordRule::Bool},
    integer_entry<std::uint64_t>(ValueType::U64, "u64"),
    integer_entry<std::uint32_t>(ValueType::U32, "u32"),
    {ValueType::Path, "path", WordRule::Path, 0, 0, Offered::Files},
    integer_entry<std::int8_t>(ValueType::I8, "i8"),
    integer_entry<std::int16_t>(ValueType::I16, "i16"),
    integer_entry<std::int32_t>(ValueType::I32, "i32"),
    integer_entry<std::int64_t>(ValueType::I64, "i64"),
    integer_entry<std::uint8_t>(ValueType::U8, "u8"),
    integer_entry<std::uint16_t>(ValueType::U16, "u16"),
    {ValueType::F64, "f64", WordRule::Decimal},
};

constexpr bool in_type_order() {
    for (std::size_t i = 0; i < std::size(value_types); ++i)
        if (static_cast<std::size_t>(value_types[i].type) != i) return false;
    return std::size(value_types) == static_cast<std::size_t>(ValueType::F64) + 1;
}
static_assert(in_type_order(), "cmdline: one entry per value type, in the order of ValueType");

constexpr const ValueTypeEntry& entry_of(ValueType type) noexcept {
    return value_types[static_cast<std::size_t>(type)];
}

constexpr bool is_integer(ValueType type) noexcept {
    const WordRule rule = entry_of(type).rule;
    return rule == WordRule::Unsigned || rule == WordRule::Signed;
}

constexpr bool is_number(ValueType type) noexcept {
    return is_integer(type) || entry_of(type).rule == WordRule::Decimal;
}

// What reading a word as an integer found.
enum class IntegerOutcome : std::uint8_t {
    Fits,
    Empty,          // no word at all
    SignAlone,      // a sign and no digits
    NotDigits,      // something else than decimal digits after the sign
    AboveLargest,   // more than the type's largest value
    BelowSmallest,  // less than the type's smallest value
};

struct IntegerWord {
    IntegerOutcome outcome = IntegerOutcome::Fits;
    bool negative = false;
    std::uint64_t magnitude = 0;

    // The value, a signed one as its 64-bit pattern. Meaningful when it fits.
    constexpr std::uint64_t bits() const noexcept { return negative ? 0 - magnitude : magnitude; }
};

// An integer of the type: an optional sign ('-' only for a signed type) and one or more ASCII
// digits whose value fits. Leading zeros are allowed; the first fault met, reading from the
// left, is the one reported.
constexpr IntegerWord read_integer(std::string_view word, const ValueTypeEntry& type) noexcept {
    IntegerWord out;
    if (word.empty()) {
        out.outcome = IntegerOutcome::Empty;
        return out;
    }
    out.negative = word.front() == '-' && type.rule == WordRule::Signed;
    if (out.negative || word.front() == '+') word.remove_prefix(1);
    if (word.empty()) {
        out.outcome = IntegerOutcome::SignAlone;
        return out;
    }
    const std::uint64_t limit = out.negative ? type.below_zero : type.largest;
    for (char c : word) {
        if (c < '0' || c > '9') {
            out.outcome = IntegerOutcome::NotDigits;
            return out;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (out.magnitude > (limit - digit) / 10) {
            out.outcome = out.negative ? IntegerOutcome::BelowSmallest : IntegerOutcome::AboveLargest;
            return out;
        }
        out.magnitude = out.magnitude * 10 + digit;
    }
    return out;
}

// The form of a decimal number: an optional sign, digits with an optional fraction ("5", "5.",
// ".5"), an optional exponent. Whether it fits a double is for the conversion to say.
constexpr bool is_decimal_text(std::string_view text) noexcept {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// 2^1024 - 2^970, the number halfway between the largest double and the next power of two,
// whose first digit stands for 10^308: a decimal number from there on is nearer to infinity.
inline constexpr std::string_view beyond_double =
    "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490179775872070963"
    "3028641669288791094655554785194040263065748867150582068190890200070838367627385484581771153176447573027"
    "0069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792";

// Whether a decimal text (is_decimal_text) is no further from zero than the largest double,
// so that it converts to the nearest double. One too small to tell from zero converts to 0.
constexpr bool fits_double(std::string_view text) noexcept {
    std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t exponent_at = text.find_first_of("eE", i);
    const std::size_t mantissa_end = exponent_at == std::string_view::npos ? text.size() : exponent_at;
    // The power of ten of the first digit that is not zero, before the exponent.
    std::int64_t whole_digits = 0;
    std::int64_t zeros_after_point = 0;
    std::size_t first = mantissa_end;  // where the first digit that is not zero is
    bool fraction = false;
    for (std::size_t j = i; j < mantissa_end; ++j) {
        if (text[j] == '.') {
            fraction = true;
        } else if (first == mantissa_end && text[j] == '0') {
            if (fraction) ++zeros_after_point;
        } else {
            if (first == mantissa_end) first = j;
            if (!fraction) ++whole_digits;
        }
    }
    if (first == mantissa_end) return true;  // zero
    // The exponent, held where no length of the digits before it can make up for it.
    std::int64_t exponent = 0;
    if (mantissa_end < text.size()) {
        std::size_t j = mantissa_end + 1;
        const bool negative = text[j] == '-';
        if (text[j] == '-' || text[j] == '+') ++j;
        for (; j < text.size(); ++j)
            if (exponent < 1'000'000'000'000'000) exponent = exponent * 10 + (text[j] - '0');
        if (negative) exponent = -exponent;
    }
    const std::int64_t order = (whole_digits > 0 ? whole_digits - 1 : -zeros_after_point - 1) + exponent;
    if (order != 308) return order < 308;
    // As many digits as the halfway number: the first that differs decides, and the number
    // itself, or one above it, is beyond.
    std::size_t at = first;
    for (const char halfway : beyond_double) {
        while (at < mantissa_end && text[at] == '.') ++at;
        const char digit = at < mantissa_end ? text[at++] : '0';
        if (digit != halfway) return digit < halfway;
    }
    return false;
}

// A negative number: a decimal number that starts with '-'. One is the value of a signed or
// decimal argument, not an option.
constexpr bool is_negative_number(std::string_view word) noexcept {
    return word.starts_with('-') && is_decimal_text(word);
}

}  // namespace detail

/// "text", "true/false", "u64", "u32", "path", "i8" ... "f64", as messages name the type.
[[nodiscard]] constexpr std::string_view to_string(ValueType type) noexcept { return detail::entry_of(type).name; }

/// Whether values of the type are signed integers or doubles, which may start with '-'.
[[nodiscard]] constexpr bool is_signed_number(ValueType type) noexcept {
    const detail::WordRule rule = detail::entry_of(type).rule;
    return rule == detail::WordRule::Signed || rule == detail::WordRule::Decimal;
}

}  // namespace cmdline
