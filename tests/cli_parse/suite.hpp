// SPDX-License-Identifier: MIT
#pragma once
// The suite's cases as the harness receives them: one static list, sorted by name.

#include <span>
#include <string_view>

namespace cli_parse {

struct CaseDescriptor {
    std::string_view name;
    const char* file;  // the source file of the case
    int line;          // the line on which the case's name stands
    void (*run)();     // returns when the case passes, throws CaseFailure when it fails
    // The argument vector the case parses, element 0 the program name: the one list of the
    // suite's vectors, which the fuzzer's seeds, the benchmarks and the concurrency test read.
    std::span<const std::string_view> argv{};
};

// In name order.
std::span<const CaseDescriptor> suite();

// Registers each descriptor with the harness as cli_parse.<name>, in the order given.
void register_cases(std::span<const CaseDescriptor> cases);

}  // namespace cli_parse
