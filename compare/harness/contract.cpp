// SPDX-License-Identifier: MIT
// The contract's lines, converted from the todo example's table, and running one in-process.

#include "contract.hpp"

#include "todo_peer.hpp"

#include <todo/contract_cases.hpp>

#include <cstdlib>
#include <sstream>

std::vector<ContractLine> contract_lines() {
    std::vector<ContractLine> lines;
    for (const todo::ContractCase& contract : todo::contract_cases()) {
        ContractLine line;
        for (const std::string_view word : contract.words) line.words.emplace_back(word);
        for (const auto& [name, value] : contract.environment) line.env.emplace_back(name, value);
        line.exit_code = contract.exit_code;
        line.out = contract.out;
        line.out_is_exact = contract.out_is_exact;
        line.err_first_line = contract.err_first_line;
        lines.push_back(std::move(line));
    }
    return lines;
}

void set_environment(const std::vector<std::pair<std::string, std::string>>& env) {
    // Clearing first keeps a value set for one line from reaching the next.
    for (const char* name : {"TODO_COLOR", "TODO_DB", "TODO_COMPLETE"}) ::unsetenv(name);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
}

Outcome run_line(const std::vector<std::string>& words) {
    std::vector<const char*> argv{"todo"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    // The closing null is not counted in argc: for the words done and 1, argv holds four entries
    // and argc is 3.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    Outcome outcome;
    outcome.exit_code = run_todo(static_cast<int>(argv.size() - 1), argv.data(), std::getenv, out, err);
    outcome.out = std::move(out).str();
    outcome.err = std::move(err).str();
    return outcome;
}
