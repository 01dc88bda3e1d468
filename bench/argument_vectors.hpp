// SPDX-License-Identifier: MIT
#pragma once
// The argument vectors the benchmarks parse: the cli_parse suite's own (from its case list,
// in name order) and the shared failing lines.

#include <span>
#include <string_view>
#include <vector>

namespace bench {

struct ArgumentVector {
    std::string_view name;
    std::vector<std::string_view> words;  // words[0] is the program name
    bool parses = true;                   // false: the parse must end in an error
    void (*check)() = nullptr;            // a suite vector: its case, which checks the whole result
};

std::span<const ArgumentVector> suite_vectors();
std::span<const ArgumentVector> failing_vectors();

}  // namespace bench
