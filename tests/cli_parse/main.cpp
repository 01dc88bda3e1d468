// SPDX-License-Identifier: MIT
// The cli_parse suite: hands the harness its list of cases and ends with the harness's outcome.

#include "suite.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    cli_parse::register_cases(cli_parse::suite());
    return RUN_ALL_TESTS();
}
