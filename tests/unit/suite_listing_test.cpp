// SPDX-License-Identifier: MIT
// The cli_parse suite's list of cases: the harness gets them in name order, and they stand in
// their source file grouped by the command they parse, in a fixed order of commands.

#include "suite.hpp"

#include <kiv/command_tree.hpp>

#include <cmdline/command.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The commands whose cases stand together, in this order; the case of a line that names no
// command comes last.
constexpr std::array<std::string_view, 15> command_order = {
    "setup",           "poll",      "doctor", "send",  "ring",           "reply", "list",   "stop",
    "cleanup-session", "zft-setup", "reboot", "stash", "session-resume", "live",  "(none)",
};

// The command a case's vector names, aliases resolved; "(none)" when the word names none.
std::string_view command_of(const cmdline::Command& tree, const cli_parse::CaseDescriptor& descriptor) {
    if (descriptor.argv.size() < 2) return "(none)";
    const cmdline::Command* command = tree.find_subcommand(descriptor.argv[1]);
    return command == nullptr ? "(none)" : command->name();
}

TEST(SuiteListing, FortyThreeCasesInStrictNameOrder) {
    const auto suite = cli_parse::suite();
    EXPECT_EQ(suite.size(), 43u);
    for (std::size_t i = 1; i < suite.size(); ++i)
        EXPECT_LT(suite[i - 1].name, suite[i].name) << "at position " << i;
}

TEST(SuiteListing, EveryCaseParsesAVectorOfKiv) {
    for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite()) {
        SCOPED_TRACE(descriptor.name);
        ASSERT_GE(descriptor.argv.size(), 2u);
        EXPECT_EQ(descriptor.argv.front(), "kiv");
        EXPECT_NE(descriptor.run, nullptr);
    }
}

TEST(SuiteListing, CasesStandInCommandOrderOnDistinctLines) {
    const cmdline::Command tree = kiv::build_command();
    std::vector<cli_parse::CaseDescriptor> by_line(cli_parse::suite().begin(), cli_parse::suite().end());
    for (const cli_parse::CaseDescriptor& descriptor : by_line) {
        SCOPED_TRACE(descriptor.name);
        EXPECT_GT(descriptor.line, 0);
        ASSERT_NE(descriptor.file, nullptr);
        EXPECT_EQ(std::string_view(descriptor.file), std::string_view(by_line.front().file)) << "one source file";
    }
    std::ranges::stable_sort(by_line, {}, &cli_parse::CaseDescriptor::line);
    std::size_t group = 0;
    for (std::size_t i = 0; i < by_line.size(); ++i) {
        SCOPED_TRACE(std::string(by_line[i].name));
        if (i > 0) {
            EXPECT_LT(by_line[i - 1].line, by_line[i].line) << "two cases on one line";
        }
        const std::string_view command = command_of(tree, by_line[i]);
        const auto place = std::ranges::find(command_order, command);
        ASSERT_NE(place, command_order.end()) << "a case of '" << command << "', which has no place in the order";
        const auto position = static_cast<std::size_t>(place - command_order.begin());
        EXPECT_GE(position, group) << "'" << command << "' stands after a later command's cases";
        group = std::max(group, position);
    }
    EXPECT_EQ(group, command_order.size() - 1) << "the case of a line without a command stands last";
}

}  // namespace
