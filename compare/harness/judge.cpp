// SPDX-License-Identifier: MIT
// Judging an outcome against a contract line, parser-neutrally.

#include "judge.hpp"

#include <regex>

namespace {

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string judge(const ContractLine& line, const Outcome& outcome) {
    if (outcome.exit_code != line.exit_code)
        return "exit " + std::to_string(outcome.exit_code) + " instead of " + std::to_string(line.exit_code) + ": "
               + first_line(outcome.exit_code == 0 ? outcome.out : outcome.err);
    // Standard output: the JSON to the byte; help and version must show the line the contract
    // begins them with (the version, the command's about text) somewhere in the parser's layout.
    if (line.out_is_exact && outcome.out != line.out)
        return "stdout differs: " + (outcome.out.empty() ? "(empty)" : first_line(outcome.out));
    if (!line.out_is_exact && outcome.out.find(line.out) == std::string::npos)
        return "stdout does not show '" + line.out + "': " + first_line(outcome.out);
    // Standard error: an error starts with "error:" (the words are the parser's own); a bad
    // value from the environment is blamed on the variable; help given as an error shows the
    // about text.
    const std::string got = first_line(outcome.err);
    if (line.err_first_line.empty()) {
        if (!outcome.err.empty()) return "stderr not empty: " + got;
    } else if (line.err_first_line.starts_with("error:")) {
        if (!got.starts_with("error:")) return "stderr does not start with 'error:': " + got;
        static const std::regex variable("TODO_[A-Z]+");
        std::smatch named;
        if (std::regex_search(line.err_first_line, named, variable) && got.find(named.str()) == std::string::npos)
            return "the error does not name " + named.str() + ": " + got;
    } else if (outcome.err.find(line.err_first_line) == std::string::npos) {
        return "stderr does not show '" + line.err_first_line + "': " + got;
    }
    return "";
}
