// SPDX-License-Identifier: MIT
// The in-process measurements of one todo, linked with its run_todo:
//   compare_harness check     each contract line: "pass" or what is wrong; then "passed N of M"
//   compare_harness hostile   what the todo does with each hostile value, one line each
//   compare_harness bench     time and heap allocations per call of run_todo over the contract
//                             lines (the tree built, the words parsed, the values taken out)

#include "allocation_counter.hpp"
#include "contract.hpp"
#include "discard_stream.hpp"
#include "judge.hpp"
#include "todo_peer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string quoted(const std::vector<std::string>& words) {
    std::string text = "todo";
    for (const std::string& word : words) text += " " + word;
    return text;
}

int check() {
    const std::vector<ContractLine> lines = contract_lines();
    int passed = 0;
    for (const ContractLine& line : lines) {
        set_environment(line.env);
        const std::string fault = judge(line, run_line(line.words));
        std::string env;
        for (const auto& [name, value] : line.env) env += name + "=" + value + " ";
        std::cout << (fault.empty() ? "pass" : "FAIL") << "\t" << env << quoted(line.words)
                  << (fault.empty() ? "" : "\t" + fault) << "\n";
        if (fault.empty()) ++passed;
    }
    std::cout << "passed " << passed << " of " << lines.size() << "\n";
    return 0;
}

struct Hostile {
    std::string_view what;
    std::vector<std::string> words;
    std::string_view field;  // the JSON key whose value an accepting parser shows
};

// The value a JSON object holds for a key, as written.
std::string json_value(const std::string& json, std::string_view key) {
    const std::string marker = "\"" + std::string(key) + "\":";
    const auto start = json.find(marker);
    if (start == std::string::npos) return "?";
    const auto from = start + marker.size();
    std::size_t end = from;
    for (int depth = 0; end < json.size(); ++end) {
        const char c = json[end];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if ((c == ',' || c == '}') && depth == 0)
            break;
    }
    return json.substr(from, end - from);
}

int hostile() {
    const std::vector<Hostile> rows = {
        {"nan", {"add", "x", "--estimate", "nan"}, "estimate"},
        {"inf", {"add", "x", "--estimate", "inf"}, "estimate"},
        {"010", {"list", "--limit", "010"}, "limit"},
        {"0x10", {"list", "--limit", "0x10"}, "limit"},
        {"-1 for an unsigned", {"done", "-1"}, "ids"},
        {"64-bit overflow", {"done", "18446744073709551616"}, "ids"},
        {"1.5x", {"add", "x", "--estimate", "1.5x"}, "estimate"},
        {"a flag given a value", {"list", "--no-cache=false"}, "cache"},
        {"a prefix of a long option", {"list", "--lim", "5"}, "limit"},
    };
    set_environment({});
    for (const Hostile& row : rows) {
        const Outcome outcome = run_line(row.words);
        std::cout << row.what << "\t" << quoted(row.words) << "\t";
        if (outcome.exit_code == 0)
            std::cout << "accepted: " << json_value(outcome.out, row.field);
        else
            std::cout << "refused";
        std::cout << "\n";
    }
    return 0;
}

double cpu_time() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

struct Prepared {
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> words;
    std::vector<const char*> argv;
};

int run_bench(int rounds, std::uint64_t calls_per_line) {
    // Completion scripts are not parses: only the lines that parse are timed.
    std::vector<Prepared> lines;
    for (ContractLine& line : contract_lines()) {
        if (std::any_of(line.env.begin(), line.env.end(),
                        [](const auto& v) { return v.first == "TODO_COMPLETE"; }))
            continue;
        lines.push_back({std::move(line.env), std::move(line.words), {}});
    }
    for (Prepared& line : lines) {
        line.argv.push_back("todo");
        for (const std::string& word : line.words) line.argv.push_back(word.c_str());
        line.argv.push_back(nullptr);
    }
    DiscardStream out, err;
    std::vector<double> per_call;
    double allocations = 0;
    for (int round = 0; round < rounds; ++round) {
        double total = 0;  // CPU time in nanoseconds: other work on the machine is not counted
        std::uint64_t allocated = 0;
        for (const Prepared& line : lines) {
            set_environment(line.env);  // outside the timed loop: some parsers read the process's
            const int argc = static_cast<int>(line.argv.size() - 1);
            for (int warm = 0; warm < 10; ++warm) run_todo(argc, line.argv.data(), std::getenv, out, err);
            const std::uint64_t before = bench::allocations();
            const double start = cpu_time();
            for (std::uint64_t call = 0; call < calls_per_line; ++call)
                run_todo(argc, line.argv.data(), std::getenv, out, err);
            total += cpu_time() - start;
            allocated += bench::allocations() - before;
        }
        const double calls = static_cast<double>(calls_per_line * lines.size());
        per_call.push_back(total / calls);
        allocations = static_cast<double>(allocated) / calls;
    }
    std::sort(per_call.begin(), per_call.end());
    std::cout << "ns_per_call " << per_call[per_call.size() / 2] << "\nallocations_per_call " << allocations
              << "\nlines " << lines.size() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "check") return check();
    if (mode == "hostile") return hostile();
    if (mode == "bench") {
        const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
        const long calls = argc > 3 ? std::atol(argv[3]) : 200;
        return run_bench(std::max(rounds, 1), static_cast<std::uint64_t>(std::max(calls, 1L)));
    }
    std::cerr << "usage: compare_harness check | hostile | bench [ROUNDS] [CALLS-PER-LINE]\n";
    return 2;
}
