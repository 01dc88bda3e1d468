// SPDX-License-Identifier: MIT
#pragma once
// The contract's command lines, read from the todo example's own table so that every peer is
// judged by the lines the cmdline todo is tested with, and the environment each one runs in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ContractLine {
    std::vector<std::string> words;  // after the program's name
    std::vector<std::pair<std::string, std::string>> env;
    int exit_code = 0;
    std::string out;  // expected stdout: all of it, or its first line (help, version)
    bool out_is_exact = true;
    std::string err_first_line;  // expected first line of stderr, empty when nothing is written there
};

std::vector<ContractLine> contract_lines();

// The variables the todo reads: each call starts with all of them unset, then sets the line's.
void set_environment(const std::vector<std::pair<std::string, std::string>>& env);

// Runs run_todo on the words as argv (with "todo" first), in the process, into the strings.
struct Outcome {
    int exit_code = 0;
    std::string out;
    std::string err;
};
Outcome run_line(const std::vector<std::string>& words);
