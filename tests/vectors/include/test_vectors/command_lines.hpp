// SPDX-License-Identifier: MIT
#pragma once
// Named argument vectors beside the suite's own (which come from its case list, suite.hpp):
// the failures a user meets most, and the forms that neither the suite nor the hostile rows
// hold (help, version, integer bounds, program names).

#include <span>
#include <string_view>
#include <vector>

namespace test_vectors {

struct NamedLine {
    std::string_view name;
    std::vector<std::string_view> argv;  // argv[0] is the program name
};

// One per failure class a user meets most: a mistyped command, a forgotten argument and a
// value of the wrong form. Each must fail.
std::span<const NamedLine> failing_lines();

// Help, version, integer bounds and program names.
std::span<const NamedLine> extra_lines();

}  // namespace test_vectors
