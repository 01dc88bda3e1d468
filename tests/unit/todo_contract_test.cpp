// SPDX-License-Identifier: MIT
// todo against its contract: every command line of the table, run in-process, gives the
// status, the standard output and the first line of standard error the table records.

#include <contract_cases.hpp>
#include <todo.hpp>

#include <cmdline/environment.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The fixture holds no state of its own. It exists to carry one row of the table as the test's
// parameter, so each row is reported as a test of its own.
class TodoContract : public testing::TestWithParam<todo::ContractCase> {};

TEST_P(TodoContract, GivesWhatTheContractRecords) {
    const todo::ContractCase& contract = GetParam();
    std::vector<std::string_view> argv{"todo"};
    argv.insert(argv.end(), contract.words.begin(), contract.words.end());
    // The row's variables go in as an object and are not set in the test process, so one row
    // cannot leave a variable behind for the next.
    const cmdline::VariableList environment(contract.environment);
    std::ostringstream out;
    std::ostringstream err;

    const int status = todo::run(argv, environment, out, err);

    EXPECT_EQ(status, contract.exit_code);
    const std::string printed = out.str();
    // An exact row compares the whole output, its final newline included. Otherwise the text up to
    // the first newline must match; with no newline, find gives npos and substr keeps the whole
    // output.
    if (contract.out_is_exact)
        EXPECT_EQ(printed, contract.out);
    else
        EXPECT_EQ(printed.substr(0, printed.find('\n')), contract.out);
    const std::string errors = err.str();
    // Later lines, such as a usage text, are not compared. A run that writes no errors gives an
    // empty string here, so its row must record an empty first line.
    EXPECT_EQ(errors.substr(0, errors.find('\n')), contract.err_first_line);
}

// GoogleTest takes letters, digits and underscores in a parameter's name and wants no name twice.
// Everything but a-z and 0-9 becomes an underscore, so two rows may end up with the same text; the
// index in front keeps them apart. Row 3 named "add --tag" becomes "3_add___tag".
std::string case_name(const testing::TestParamInfo<todo::ContractCase>& info) {
    std::string name;
    for (const char c : info.param.name) name += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Table, TodoContract, testing::ValuesIn(todo::contract_cases()), case_name);

}  // namespace

namespace {

// TODO_COMPLETE=<shell> prints that shell's script; TODO_COMPLETE=complete answers a script's
// request from the same tree.
TEST(TodoCompletion, ScriptsAndAnswersFromTheSameTree) {
    const auto run = [](std::string_view mode, std::vector<std::string_view> words) {
        const std::vector<std::pair<std::string_view, std::string_view>> variables = {{"TODO_COMPLETE", mode}};
        words.insert(words.begin(), "todo");
        std::ostringstream out;
        std::ostringstream err;
        const int status = todo::run(words, cmdline::VariableList(variables), out, err);
        return std::to_string(status) + ":" + out.str() + err.str();
    };
    for (const std::string_view shell : {"bash", "zsh", "fish", "powershell"}) {
        SCOPED_TRACE(std::string(shell));
        const std::string script = run(shell, {});
        EXPECT_TRUE(script.starts_with("0:")) << script;
        EXPECT_NE(script.find("TODO_COMPLETE"), std::string::npos);
    }
    EXPECT_EQ(run("complete", {"bash", "4", "--", "todo", "add", "x", "--priority", "h"}),
              "0:words\nhigh\tFirst\n");
    EXPECT_EQ(run("complete", {"bash", "2", "--", "todo", "list", "--no"}),
              "0:words\n--no-cache\tKeep a cache of the list\n");
    // A value it does not take is an error like any other, naming the variable.
    EXPECT_EQ(
        run("tcsh", {}),
        "2:error: invalid value 'tcsh' for the environment variable TODO_COMPLETE: expected bash, zsh, fish or "
        "powershell, or complete for a script's request\n\nUsage: todo [OPTIONS] <COMMAND>\n\nFor more "
        "information, try '--help'.\n");
}

}  // namespace
