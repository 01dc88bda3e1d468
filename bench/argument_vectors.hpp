#pragma once
// The argument vectors the benchmarks parse: the 43 of the cli_parse suite (a copy, kept in
// the suite's declaration order) and a few that fail, each with the outcome it must have.

#include <span>
#include <string_view>
#include <vector>

namespace bench {

struct ArgumentVector {
    std::string_view name;
    std::vector<std::string_view> words;  // words[0] is the program name
    bool parses = true;                   // false: the parse must end in an error
};

std::span<const ArgumentVector> suite_vectors();
std::span<const ArgumentVector> failing_vectors();

}  // namespace bench
