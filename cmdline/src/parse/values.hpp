// SPDX-License-Identifier: MIT
#pragma once
// Converting one word to the value of its argument: the type's rule or the program's own
// parser, then the possible values and the range.

#include <cmdline/arg.hpp>
#include <cmdline/error.hpp>

#include "parse/matches_writer.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace cmdline {

// Why a word was refused, as facts: the output layer words them.
struct ValueProblem {
    bool invalid_utf8 = false;                // a text that is not valid UTF-8
    bool not_possible = false;                // not one of the argument's possible values
    ValueRefusal why = ValueRefusal::Stated;  // the rule the word broke
    ValueType type = ValueType::Text;         // the type it was read as
    std::string message;                      // the program's own parser's, for ValueRefusal::Stated
};

// The value, or why it was refused. Integers are an optional sign ('+' only for unsigned
// types) and one or more ASCII digits that fit the type; doubles a decimal number, read as
// the nearest double (0 for one too small to tell from it) unless beyond the largest;
// texts must be valid UTF-8; paths may hold any bytes but not none.
std::optional<MatchValueRecord> convert_value(ValueType type, std::string_view word, ValueProblem& problem);

// The value of `arg` for `word`: its possible values, its parser or its type's rule, its
// range. A text made by the program's parser is kept in `matches`.
std::optional<MatchValueRecord> read_value(const Arg& arg, std::string_view word, Matches& matches,
                                           ValueProblem& problem);

// Calls `use` with each piece of `word` split at `delimiter` ('\0': the whole word), empty
// pieces too, until it returns false; returns whether every call returned true.
template <class Use> bool for_each_piece(std::string_view word, char delimiter, Use&& use) {
    for (std::size_t start = 0;;) {
        const std::size_t end = delimiter == '\0' ? std::string_view::npos : word.find(delimiter, start);
        if (!use(word.substr(start, end == std::string_view::npos ? end : end - start))) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// "-365..=365", as declared.
std::string range_text(const ValueRange& range);

}  // namespace cmdline
