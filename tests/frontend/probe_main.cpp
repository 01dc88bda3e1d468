// SPDX-License-Identifier: MIT
// A suite of two cases, the first of which fails: the harness must still run the second and
// end unsuccessfully.

#include "case_support.hpp"
#include "suite.hpp"

#include <gtest/gtest.h>

namespace {

void wrong_variant() { EXPECT_VARIANT(kiv::Commands::Send, "expected Send, got ", "kiv", "whoami"); }

void passes() { EXPECT_VARIANT(kiv::Commands::Whoami, "expected Whoami, got ", "kiv", "whoami"); }

constexpr cli_parse::CaseDescriptor probe_cases[] = {
    {"a_wrong_variant", __FILE__, __LINE__, &wrong_variant},
    {"b_passes", __FILE__, __LINE__, &passes},
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    cli_parse::register_cases(probe_cases);
    return RUN_ALL_TESTS();
}
