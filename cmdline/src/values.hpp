#pragma once
// Converting one word to the declared type of its argument.

#include <cmdline/arg.hpp>

#include "matches_writer.hpp"

#include <optional>
#include <string_view>

namespace cmdline {

struct ValueProblem {
    bool invalid_utf8 = false;  // a text that is not valid UTF-8
    std::string_view reason;    // why the value was refused
};

// The value, or why it was refused. Unsigned numbers are an optional '+' and one or more ASCII
// digits that fit the type; texts must be valid UTF-8; paths may hold any bytes but not none.
std::optional<MatchValueRecord> convert_value(ValueType type, std::string_view word, ValueProblem& problem);

}  // namespace cmdline
