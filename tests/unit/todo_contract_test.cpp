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

class TodoContract : public testing::TestWithParam<todo::ContractCase> {};

TEST_P(TodoContract, GivesWhatTheContractRecords) {
    const todo::ContractCase& contract = GetParam();
    std::vector<std::string_view> argv{"todo"};
    argv.insert(argv.end(), contract.words.begin(), contract.words.end());
    const cmdline::VariableList environment(contract.environment);
    std::ostringstream out;
    std::ostringstream err;

    const int status = todo::run(argv, environment, out, err);

    EXPECT_EQ(status, contract.exit_code);
    const std::string printed = out.str();
    if (contract.out_is_exact)
        EXPECT_EQ(printed, contract.out);
    else
        EXPECT_EQ(printed.substr(0, printed.find('\n')), contract.out);
    const std::string errors = err.str();
    EXPECT_EQ(errors.substr(0, errors.find('\n')), contract.err_first_line);
}

std::string case_name(const testing::TestParamInfo<todo::ContractCase>& info) {
    std::string name;
    for (const char c : info.param.name) name += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Table, TodoContract, testing::ValuesIn(todo::contract_cases()), case_name);

}  // namespace
