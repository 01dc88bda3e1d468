// SPDX-License-Identifier: MIT
#include "parse/values.hpp"

#include <cmdline/unicode/utf8.hpp>
#include <cmdline/value_parser.hpp>

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace cmdline {

namespace {

// An integer of the type's entry, or why not.
std::optional<std::uint64_t> read_integer_value(std::string_view word, const detail::ValueTypeEntry& type,
                                                ValueProblem& problem) {
    using detail::IntegerOutcome;
    const detail::IntegerWord read = detail::read_integer(word, type);
    switch (read.outcome) {
        case IntegerOutcome::Fits: return read.bits();
        case IntegerOutcome::Empty: problem.why = ValueRefusal::NoDigits; break;
        case IntegerOutcome::SignAlone: problem.why = ValueRefusal::SignAlone; break;
        case IntegerOutcome::NotDigits: problem.why = ValueRefusal::NotDigits; break;
        case IntegerOutcome::AboveLargest: problem.why = ValueRefusal::TooLarge; break;
        case IntegerOutcome::BelowSmallest: problem.why = ValueRefusal::TooSmall; break;
    }
    return std::nullopt;
}

// The nearest double: one too small to tell from zero is zero, of the word's sign.
std::optional<double> read_double(std::string_view word, ValueProblem& problem) {
    if (!detail::is_decimal_text(word)) {
        problem.why = ValueRefusal::NotDecimal;
        return std::nullopt;
    }
    if (!detail::fits_double(word)) {
        problem.why = ValueRefusal::BeyondDouble;
        return std::nullopt;
    }
    // from_chars takes no '+'; the grammar is checked above, so what is left is its format.
    const std::string_view digits = word.front() == '+' ? word.substr(1) : word;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range here is below the smallest subnormal: the nearest double is zero.
    if (error == std::errc::result_out_of_range) return word.front() == '-' ? -0.0 : 0.0;
    return value;
}

MatchValueRecord signed_record(std::string_view word, std::int64_t value) {
    return {word, static_cast<std::uint64_t>(value)};
}

std::string number_text(std::uint64_t bits, RangeKind kind) {
    char buffer[32];
    std::to_chars_result out{};
    switch (kind) {
        case RangeKind::Signed:
            out = std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<std::int64_t>(bits));
            break;
        case RangeKind::Unsigned: out = std::to_chars(buffer, buffer + sizeof buffer, bits); break;
        case RangeKind::Floating:
            out = std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<double>(bits));
            break;
        case RangeKind::None: return {};
    }
    return std::string(buffer, out.ptr);
}

// -1 below, 0 within, 1 above the bound, comparing a value of `type` with a bound of `kind`.
int compare(ValueType type, std::uint64_t value, RangeKind kind, std::uint64_t bound) noexcept {
    const auto order = [](auto a, auto b) { return std::cmp_less(a, b) ? -1 : std::cmp_less(b, a) ? 1 : 0; };
    const auto order_double = [](double a, double b) { return a < b ? -1 : b < a ? 1 : 0; };
    const detail::WordRule rule = detail::entry_of(type).rule;
    const bool value_signed = rule == detail::WordRule::Signed;
    const bool value_decimal = rule == detail::WordRule::Decimal;
    if (value_decimal || kind == RangeKind::Floating) {
        const double v = value_decimal  ? std::bit_cast<double>(value)
                         : value_signed ? static_cast<double>(std::bit_cast<std::int64_t>(value))
                                        : static_cast<double>(value);
        const double b = kind == RangeKind::Floating ? std::bit_cast<double>(bound)
                         : kind == RangeKind::Signed ? static_cast<double>(std::bit_cast<std::int64_t>(bound))
                                                     : static_cast<double>(bound);
        return order_double(v, b);
    }
    const auto v_signed = std::bit_cast<std::int64_t>(value);
    const auto b_signed = std::bit_cast<std::int64_t>(bound);
    if (value_signed) return kind == RangeKind::Signed ? order(v_signed, b_signed) : order(v_signed, bound);
    return kind == RangeKind::Signed ? order(value, b_signed) : order(value, bound);
}

// Calls `use` with std::type_identity<T> of the C++ type T that values of `type` are taken
// out as, and gives what it gives: one call through a table, as a switch would jump.
template <class Use, class... T> auto with_taken_out_type(ValueType type, Use&& use, detail::TypeList<T...>) {
    using Result = decltype(use(std::type_identity<std::string>{}));
    using Call = Result (*)(Use&);
    static constexpr Call calls[] = {[](Use& each) { return each(std::type_identity<T>{}); }...};
    return calls[static_cast<std::size_t>(type)](use);
}

// The record of a value of T: a text or a path kept in `matches`, a number as its bits.
template <class T> MatchValueRecord record_of(std::string_view word, const T& value, Matches& matches) {
    if constexpr (std::is_same_v<T, std::string>) {
        return {MatchesWriter::own(matches, value), 0};
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        const auto bytes = value.u8string();
        return {MatchesWriter::own(matches, std::string(bytes.begin(), bytes.end())), 0};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {word, value ? 1U : 0U};
    } else if constexpr (std::is_same_v<T, double>) {
        return {word, std::bit_cast<std::uint64_t>(value)};
    } else if constexpr (std::is_signed_v<T>) {
        return signed_record(word, value);
    } else {
        return {word, value};
    }
}

// The program's parser's value, of the argument's type. Another type is the program's fault.
MatchValueRecord parsed_record(const Arg& arg, std::string_view word, const Parsed& parsed, Matches& matches) {
    const ValueType type = arg.value_type();
    if (parsed.type() != type)
        throw std::logic_error("the value parser of '" + std::string(arg.id()) + "' gave a "
                               + std::string(to_string(parsed.type().value_or(type))) + " for an argument of type "
                               + std::string(to_string(type)));
    return with_taken_out_type(
        type, [&]<class T>(std::type_identity<T>) { return record_of(word, *parsed.value<T>(), matches); },
        detail::TakenOutTypes{});
}

// The value a typed parser gave, of its own type: the row it came from was checked against
// its field when it was compiled, so nothing is checked here.
std::optional<MatchValueRecord> typed_record(const ValueParser& parser, std::string_view word, Matches& matches,
                                             ValueProblem& problem) {
    return with_taken_out_type(
        parser.value_type(),
        [&]<class T>(std::type_identity<T>) -> std::optional<MatchValueRecord> {
            const ParsedAs<T> parsed = parser.typed<T>()(word);
            if (const T* value = parsed.value()) return record_of(word, *value, matches);
            problem.why = ValueRefusal::Stated;
            problem.message = std::string(parsed.message());
            return std::nullopt;
        },
        detail::TakenOutTypes{});
}

}  // namespace

std::optional<MatchValueRecord> convert_value(ValueType type, std::string_view word, ValueProblem& problem) {
    const detail::ValueTypeEntry& entry = detail::entry_of(type);
    problem.type = type;
    switch (entry.rule) {
        case detail::WordRule::Text:
            if (!unicode::is_valid_utf8(word)) {
                problem.invalid_utf8 = true;
                problem.why = ValueRefusal::InvalidUtf8;
                return std::nullopt;
            }
            return MatchValueRecord{word, 0};
        case detail::WordRule::Path:
            if (word.empty()) {
                problem.why = ValueRefusal::EmptyPath;
                return std::nullopt;
            }
            return MatchValueRecord{word, 0};
        case detail::WordRule::Bool:
            if (word == "true") return MatchValueRecord{word, 1};
            if (word == "false") return MatchValueRecord{word, 0};
            problem.why = ValueRefusal::NotBool;
            return std::nullopt;
        case detail::WordRule::Unsigned:
        case detail::WordRule::Signed:
            if (const auto value = read_integer_value(word, entry, problem)) return MatchValueRecord{word, *value};
            return std::nullopt;
        case detail::WordRule::Decimal:
            if (const auto value = read_double(word, problem))
                return MatchValueRecord{word, std::bit_cast<std::uint64_t>(*value)};
            return std::nullopt;
    }
    problem.why = ValueRefusal::Stated;
    problem.message = "unknown value type";
    return std::nullopt;
}

namespace {

// The word's value by the argument's own parser or by its type's rule, before any range.
std::optional<MatchValueRecord> word_value(const Arg& arg, std::string_view word, Matches& matches,
                                           ValueProblem& problem) {
    const ValueParser& parser = arg.value_parser();
    if (parser.is_typed()) return typed_record(parser, word, matches, problem);
    if (parser) {
        const Parsed parsed = parser.any()(word);
        if (!parsed.is_accepted()) {
            problem.why = ValueRefusal::Stated;
            problem.message = std::string(parsed.message());
            return std::nullopt;
        }
        return parsed_record(arg, word, parsed, matches);
    }
    return convert_value(arg.value_type(), word, problem);
}

}  // namespace

// Each step fills the one result in place (it is returned by every path), so that no record is
// copied between optionals on the way.
std::optional<MatchValueRecord> read_value(const Arg& arg, std::string_view word, Matches& matches,
                                           ValueProblem& problem) {
    std::optional<std::size_t> choice;
    if (const auto possible = arg.possible_values(); !possible.empty()) {
        choice = index_of(possible, word);
        if (!choice) {
            problem.not_possible = true;
            problem.why = ValueRefusal::NotPossible;
        }
    }
    std::optional<MatchValueRecord> value =
        choice || arg.possible_values().empty() ? word_value(arg, word, matches, problem) : std::nullopt;
    // A text among possible values keeps its place among them, so that it is not looked up again.
    if (value && choice && arg.value_type() == ValueType::Text && !arg.value_parser()) value->number = *choice;
    const ValueRange& range = arg.range();
    if (value && range.kind != RangeKind::None) {
        const ValueType type = arg.value_type();
        if (compare(type, value->number, range.kind, range.min_bits) < 0
            || compare(type, value->number, range.kind, range.max_bits) > 0) {
            problem.why = ValueRefusal::OutOfRange;
            problem.type = type;
            value.reset();
        }
    }
    return value;
}

std::string range_text(const ValueRange& range) {
    return number_text(range.min_bits, range.kind) + "..=" + number_text(range.max_bits, range.kind);
}

}  // namespace cmdline
