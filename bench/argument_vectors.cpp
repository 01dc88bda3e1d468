// SPDX-License-Identifier: MIT
#include "argument_vectors.hpp"

#include "suite.hpp"

#include <test_vectors/command_lines.hpp>

namespace bench {

std::span<const ArgumentVector> suite_vectors() {
    static const std::vector<ArgumentVector> vectors = [] {
        std::vector<ArgumentVector> made;
        for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite())
            made.push_back(
                {descriptor.name, {descriptor.argv.begin(), descriptor.argv.end()}, true, descriptor.run});
        return made;
    }();
    return vectors;
}

std::span<const ArgumentVector> failing_vectors() {
    static const std::vector<ArgumentVector> vectors = [] {
        std::vector<ArgumentVector> made;
        // With no check given, a line is judged only by its parse ending in an error.
        for (const test_vectors::NamedLine& line : test_vectors::failing_lines())
            made.push_back({line.name, line.argv, false});
        return made;
    }();
    return vectors;
}

}  // namespace bench
