// SPDX-License-Identifier: MIT
#include "case_support.hpp"

namespace cli_parse {

void fail(std::string message, Where where) { throw CaseFailure{std::move(message), where}; }

kiv::Commands parse_command(Argv argv, Where where) {
    kiv::Result<kiv::Cli> parsed = kiv::Cli::try_parse_args(argv);
    if (!parsed) fail("called `Result::value()` on an error value: " + parsed.error().render(), where);
    std::optional<kiv::Commands>& command = parsed.value().command;
    if (!command) fail("called `optional::value()` on an empty value: the command line named no command", where);
    // Moving out of the local result hands the caller a command that outlives `parsed`. This line
    // needs both checks above: fail() throws, so an error or an empty command never reaches the
    // dereference.
    return std::move(*command);
}

void check_flag(bool holds, std::string_view message, Where where) {
    if (!holds) fail(std::string(message), where);
}

std::string equality_report(const std::string& left, const std::string& right) {
    return "assertion `left == right` failed\n  left: " + left + "\n right: " + right;
}

void expect_parse_failure(Argv argv, std::string_view message, Where where) {
    // Tests just whether parsing succeeded, so an error of whatever kind passes the case.
    if (kiv::Cli::try_parse_args(argv)) fail(std::string(message), where);
}

}  // namespace cli_parse
