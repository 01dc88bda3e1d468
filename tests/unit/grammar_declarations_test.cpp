// SPDX-License-Identifier: MIT
// kiv's command tree passes the engine's declaration check.

#include <kiv/command_tree.hpp>

#include <cmdline/check.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GrammarDeclarations, KivTreeHasNoFault) {
    std::vector<std::string> faults;
    for (const cmdline::DeclarationFault& fault : cmdline::check_declarations(kiv::build_command()))
        faults.push_back(to_string(fault));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
