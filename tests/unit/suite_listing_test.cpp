// The cli_parse suite's list of cases: its exact names in name order, and the order of the
// cases in their source file.

#include "suite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// In byte order of name, as the harness lists them.
constexpr std::array<std::string_view, 43> listed_names = {
    "parse_ask_alias",
    "parse_cleanup_session",
    "parse_cleanup_session_with_id",
    "parse_deliver_alias",
    "parse_doctor",
    "parse_doctor_fix",
    "parse_list",
    "parse_live_amend_signoff",
    "parse_live_clear_psyche",
    "parse_live_commune",
    "parse_live_commune_no_id",
    "parse_live_context_save",
    "parse_live_list",
    "parse_live_list_psyches",
    "parse_live_psyche_download",
    "parse_live_pulse_wait",
    "parse_live_revive",
    "parse_live_revive_period",
    "parse_live_start",
    "parse_live_start_period",
    "parse_live_stop",
    "parse_live_stop_all",
    "parse_poll_all_flags",
    "parse_poll_minimal",
    "parse_poll_session_id",
    "parse_reboot",
    "parse_reboot_without_id",
    "parse_reply_deprecated",
    "parse_ring",
    "parse_ring_without_from",
    "parse_send",
    "parse_send_deferred",
    "parse_send_with_reply_to",
    "parse_send_without_from",
    "parse_session_resume",
    "parse_setup",
    "parse_setup_with_mode",
    "parse_stash",
    "parse_stash_with_psyche",
    "parse_stop_all",
    "parse_stop_id",
    "parse_zft_setup",
    "reject_unknown_subcommand",
};

// The order in which the cases stand in their source file.
constexpr std::array<std::string_view, 43> source_order = {
    "parse_setup",
    "parse_setup_with_mode",
    "parse_poll_minimal",
    "parse_poll_all_flags",
    "parse_poll_session_id",
    "parse_doctor",
    "parse_doctor_fix",
    "parse_send",
    "parse_send_without_from",
    "parse_send_with_reply_to",
    "parse_send_deferred",
    "parse_deliver_alias",
    "parse_ring",
    "parse_ring_without_from",
    "parse_ask_alias",
    "parse_reply_deprecated",
    "parse_list",
    "parse_stop_id",
    "parse_stop_all",
    "parse_cleanup_session",
    "parse_cleanup_session_with_id",
    "parse_zft_setup",
    "parse_reboot",
    "parse_reboot_without_id",
    "parse_stash",
    "parse_stash_with_psyche",
    "parse_session_resume",
    "parse_live_start",
    "parse_live_start_period",
    "parse_live_stop",
    "parse_live_stop_all",
    "parse_live_list",
    "parse_live_commune",
    "parse_live_commune_no_id",
    "parse_live_amend_signoff",
    "parse_live_pulse_wait",
    "parse_live_list_psyches",
    "parse_live_context_save",
    "parse_live_psyche_download",
    "parse_live_clear_psyche",
    "parse_live_revive",
    "parse_live_revive_period",
    "reject_unknown_subcommand",
};

TEST(SuiteListing, HoldsExactlyTheCasesInNameOrder) {
    std::vector<std::string_view> names;
    for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite()) names.push_back(descriptor.name);
    EXPECT_EQ(names, std::vector<std::string_view>(listed_names.begin(), listed_names.end()));
    // The literal list above is itself in byte order, so the suite's order is the harness's.
    EXPECT_TRUE(std::ranges::is_sorted(listed_names));
}

TEST(SuiteListing, CasesStandInSourceOrderOnDistinctLines) {
    std::vector<cli_parse::CaseDescriptor> by_line(cli_parse::suite().begin(), cli_parse::suite().end());
    ASSERT_EQ(by_line.size(), source_order.size());
    for (const cli_parse::CaseDescriptor& descriptor : by_line) {
        SCOPED_TRACE(descriptor.name);
        EXPECT_GT(descriptor.line, 0);
        ASSERT_NE(descriptor.file, nullptr);
        EXPECT_EQ(std::string_view(descriptor.file), std::string_view(by_line.front().file)) << "one source file";
        EXPECT_NE(descriptor.run, nullptr);
    }
    std::ranges::stable_sort(by_line, {}, &cli_parse::CaseDescriptor::line);
    for (std::size_t i = 0; i < by_line.size(); ++i) {
        SCOPED_TRACE(by_line[i].name);
        EXPECT_EQ(by_line[i].name, source_order[i]) << "at position " << i << " in source order";
        if (i > 0) {
            EXPECT_LT(by_line[i - 1].line, by_line[i].line) << "two cases on one line";
        }
    }
}

}  // namespace
