/*
 * Turns one command-line word into a record of its argument's declared type, or tells why the word
 * was refused. convert_value picks the rule by type and hands both unsigned widths to
 * parse_unsigned together with their maximum. A record keeps the word itself beside a number,
 * which is the parsed integer, 1 for true, and 0 for false, texts and paths. On refusal the result
 * is empty and the reason is a string literal, so the view in problem stays good after the call.
 */
#include "values.hpp"

#include <cmdline/unicode/utf8.hpp>

#include <cstdint>
#include <limits>

namespace cmdline {

namespace {

std::optional<std::uint64_t> parse_unsigned(std::string_view word, std::uint64_t max, ValueProblem& problem) {
    // A lone '+' is caught before the sign is stripped; afterwards it would be reported as
    // nothing.
    if (word == "+") {
        problem.reason = "expected an unsigned integer, found '+' without digits";
        return std::nullopt;
    }
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) {
        problem.reason = "expected an unsigned integer, found nothing";
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') {
            problem.reason = "expected an unsigned integer: decimal digits, optionally after one '+'";
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Checked before multiplying, so value cannot wrap. With the 32-bit maximum, 429496729 may
        // take a 5, as (4294967295 - 5) / 10 is 429496729; a 6 lowers the limit to 429496728 and
        // is refused.
        if (value > (max - digit) / 10) {
            problem.reason = max == std::numeric_limits<std::uint32_t>::max()
                                 ? "number too large: the largest allowed is 4294967295"
                                 : "number too large: the largest allowed is 18446744073709551615";
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

std::optional<MatchValueRecord> convert_value(ValueType type, std::string_view word, ValueProblem& problem) {
    switch (type) {
        case ValueType::Text:
            if (!unicode::is_valid_utf8(word)) {
                problem.invalid_utf8 = true;
                problem.reason = "invalid UTF-8";
                return std::nullopt;
            }
            return MatchValueRecord{word, 0};
        case ValueType::Path:
            if (word.empty()) {
                problem.reason = "a path must not be empty";
                return std::nullopt;
            }
            return MatchValueRecord{word, 0};
        case ValueType::Bool:
            if (word == "true") return MatchValueRecord{word, 1};
            if (word == "false") return MatchValueRecord{word, 0};
            problem.reason = "expected 'true' or 'false'";
            return std::nullopt;
        case ValueType::U64:
            if (auto n = parse_unsigned(word, std::numeric_limits<std::uint64_t>::max(), problem))
                return MatchValueRecord{word, *n};
            return std::nullopt;
        case ValueType::U32:
            if (auto n = parse_unsigned(word, std::numeric_limits<std::uint32_t>::max(), problem))
                return MatchValueRecord{word, *n};
            return std::nullopt;
    }
    problem.reason = "unknown value type";
    return std::nullopt;
}

}  // namespace cmdline
