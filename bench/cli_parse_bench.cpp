// SPDX-License-Identifier: MIT
// cli_parse_bench: what a parse costs, in time and in heap allocations.
//
//   BM_TryParseArgsAll            Cli::try_parse_args over the 43 suite vectors, one call per
//                                 iteration in turn: the time shown is per call
//   BM_TryParseArgs/<case>        the same for each suite vector alone
//   BM_TryParseArgsFailing/<kind> failing vectors, the rendering of the error included
//   BM_BuildCommand               build_command alone, as the parse entry makes its tree
//   BM_BuildCommandByBuilder      the same tree built by the builder, in an arena
//   BM_ParseReusedTreeAll         parse and extraction on a tree built once: not what the
//                                 product does (it builds the tree on every call), the floor
//                                 that tree building sits on
//   BM_Render/<variant>           the one-line rendering of the largest variants
//   BM_TrailingList/<words>       a trailing list of 1,000 to 100,000 words, with a fit of
//                                 the time against the number of words
//   BM_TodoParseAll               the todo example's parse (tree built, parsed, values taken
//                                 out) over the lines of its contract that succeed, one per
//                                 iteration in turn
//
// Every benchmark reports the counter `allocs`: heap allocations per call, counted by the
// replaced global allocation functions of this executable (allocation_counter.cpp).
//
// The allocator keeps the memory it is given back (see keep_freed_memory); the option
// --glibc_malloc_defaults, given first, leaves glibc's defaults in place instead.

#include "allocation_counter.hpp"
#include "argument_vectors.hpp"
#include "case_support.hpp"

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include <cmdline/parse.hpp>
#include <cmdline/typed_tree.hpp>

#include <contract_cases.hpp>
#include <todo.hpp>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using Words = std::span<const std::string_view>;

// The arena the parse entry builds its tree in (cli/src/try_parse_args.cpp).
constexpr std::size_t tree_arena_bytes = 64 * 1024;

// Heap allocations from construction to report(), per call.
class AllocationCount {
public:
    AllocationCount() noexcept : start_(bench::allocations()) {}

    void report(benchmark::State& state) const {
        const auto counted = static_cast<double>(bench::allocations() - start_);
        state.counters["allocs"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_;
};

// What the parse entry does after building its tree, on a tree the caller keeps.
kiv::Result<kiv::Cli> parse_on(const cmdline::Command& tree, Words words) {
    std::variant<cmdline::Matches, cmdline::Error> parsed = cmdline::parse(tree, words);
    if (auto* error = std::get_if<cmdline::Error>(&parsed)) return std::move(*error);
    kiv::Result<kiv::Cli> cli = kiv::Cli::from_matches(std::get<cmdline::Matches>(parsed));
    if (!cli) cli.error().with_root_usage(tree);
    return cli;
}

void BM_TryParseArgsAll(benchmark::State& state) {
    const std::span<const bench::ArgumentVector> vectors = bench::suite_vectors();
    std::size_t next = 0;
    const AllocationCount count;
    for (auto _ : state) {
        kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(Words(vectors[next].words));
        benchmark::DoNotOptimize(result);
        if (++next == vectors.size()) next = 0;
    }
    count.report(state);
}

void BM_TryParseArgs(benchmark::State& state, Words words) {
    const AllocationCount count;
    for (auto _ : state) {
        kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(words);
        benchmark::DoNotOptimize(result);
    }
    count.report(state);
}

// A failure costs its parse and the text the user is shown.
void BM_TryParseArgsFailing(benchmark::State& state, Words words) {
    const AllocationCount count;
    for (auto _ : state) {
        kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(words);
        std::string text = result ? std::string() : result.error().render();
        benchmark::DoNotOptimize(text);
    }
    count.report(state);
}

void BM_BuildCommand(benchmark::State& state) {
    const AllocationCount count;
    for (auto _ : state) {
        const cmdline::Command tree = kiv::build_command();
        benchmark::DoNotOptimize(tree);
        benchmark::ClobberMemory();
    }
    count.report(state);
}

void BM_BuildCommandByBuilder(benchmark::State& state) {
    const AllocationCount count;
    for (auto _ : state) {
        std::pmr::monotonic_buffer_resource arena(tree_arena_bytes);
        const cmdline::Command tree = cmdline::command_tree<kiv::Cli>(&arena, cmdline::VariantGroups::Derived);
        benchmark::DoNotOptimize(tree);
        benchmark::ClobberMemory();
    }
    count.report(state);
}

void BM_ParseReusedTreeAll(benchmark::State& state) {
    const cmdline::Command tree = kiv::build_command();
    const std::span<const bench::ArgumentVector> vectors = bench::suite_vectors();
    std::size_t next = 0;
    const AllocationCount count;
    for (auto _ : state) {
        kiv::Result<kiv::Cli> result = parse_on(tree, Words(vectors[next].words));
        benchmark::DoNotOptimize(result);
        if (++next == vectors.size()) next = 0;
    }
    count.report(state);
}

// The command is made here, not passed in: a copy of a Commands value would cost this file
// the compile time of the variant's copy constructor.
void BM_Render(benchmark::State& state, kiv::Commands (*make)()) {
    const kiv::Commands command = make();
    const AllocationCount count;
    for (auto _ : state) {
        std::string text = kiv::render(command);
        benchmark::DoNotOptimize(text);
    }
    count.report(state);
}

kiv::Commands largest_poll() {
    return kiv::Commands::Poll{.id = "myid",
                               .mode = "listen",
                               .setup = true,
                               .live = true,
                               .psyche = true,
                               .timeout = 500,
                               .session_id = "abc-123-uuid",
                               .pulse_interval = 60};
}

kiv::Commands largest_new_alarm() {
    return kiv::Commands::NewAlarm{
        .self_id = "selfid",
        .time_spec = "10m",
        .message_file = std::filesystem::path("/tmp/alarm-body.txt"),
        .message = {"check", "the", "build", "queue", "and", "answer", "the", "review", "before", "noon"}};
}

// kiv new-alarm selfid 10m word0 word1 ...: the message is a trailing list of `count` words.
struct TrailingLine {
    std::vector<std::string> texts;
    std::vector<std::string_view> words;

    explicit TrailingLine(std::size_t count) {
        texts.reserve(count);
        for (std::size_t i = 0; i < count; ++i) texts.push_back("word" + std::to_string(i));
        words = {"kiv", "new-alarm", "selfid", "10m"};
        words.insert(words.end(), texts.begin(), texts.end());
    }
};

void BM_TrailingList(benchmark::State& state) {
    const auto count_of_words = static_cast<std::size_t>(state.range(0));
    const TrailingLine line(count_of_words);
    {
        const kiv::Result<kiv::Cli> check = kiv::Cli::try_parse_args(Words(line.words));
        const auto* alarm = check && check.value().command
                                ? std::get_if<kiv::Commands::NewAlarm>(&*check.value().command)
                                : nullptr;
        if (alarm == nullptr || alarm->message.size() != count_of_words) {
            state.SkipWithError("the trailing list did not parse into a message of every word");
            return;
        }
    }
    const AllocationCount count;
    for (auto _ : state) {
        kiv::Result<kiv::Cli> result = kiv::Cli::try_parse_args(Words(line.words));
        benchmark::DoNotOptimize(result);
    }
    count.report(state);
    state.SetComplexityN(state.range(0));
}

// Each vector must have its outcome (a suite vector: its case must pass); otherwise a
// benchmark would time a path other than the one its name promises.
bool outcomes_hold() {
    bool hold = true;
    for (const auto vectors : {bench::suite_vectors(), bench::failing_vectors()}) {
        for (const bench::ArgumentVector& vector : vectors) {
            std::string complaint;
            if (vector.check != nullptr) {
                try {
                    vector.check();
                } catch (const cli_parse::CaseFailure& failure) {
                    complaint = "fails its case: " + failure.message;
                }
            } else if (kiv::Cli::try_parse_args(Words(vector.words)).has_value() != vector.parses) {
                complaint = vector.parses ? "failed to parse" : "parsed but must fail";
            }
            if (complaint.empty()) continue;
            std::fprintf(stderr, "cli_parse_bench: %.*s %s\n", static_cast<int>(vector.name.size()),
                         vector.name.data(), complaint.c_str());
            hold = false;
        }
    }
    return hold;
}

void BM_TodoParseAll(benchmark::State& state) {
    struct Line {
        std::vector<std::string_view> argv;
        cmdline::VariableList environment;
    };
    std::vector<Line> lines;
    for (const todo::ContractCase& contract : todo::contract_cases()) {
        if (contract.exit_code != 0 || !contract.out_is_exact) continue;
        std::vector<std::string_view> argv{"todo"};
        argv.insert(argv.end(), contract.words.begin(), contract.words.end());
        lines.push_back({std::move(argv), cmdline::VariableList(contract.environment)});
    }
    std::size_t next = 0;
    const AllocationCount count;
    for (auto _ : state) {
        std::variant<todo::Request, cmdline::Error> result =
            todo::parse(lines[next].argv, lines[next].environment);
        benchmark::DoNotOptimize(result);
        if (++next == lines.size()) next = 0;
    }
    count.report(state);
    state.counters["lines"] = static_cast<double>(lines.size());
}

// By default glibc serves a request of more than 128 KiB with a fresh mapping and hands the
// top of the heap back to the kernel once more than 128 KiB of it is free. A loop that
// parses a long list then page-faults the memory of the list and of its result back in on
// every call: the time is the kernel's, it jumps where the list crosses the threshold, and
// the fit across sizes is bent by that jump. Keeping freed memory in the process measures
// every size in the same steady state. The short vectors never reach the thresholds.
void keep_freed_memory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc accepts
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

void register_benchmarks() {
    benchmark::RegisterBenchmark("BM_TryParseArgsAll", BM_TryParseArgsAll);
    for (const bench::ArgumentVector& vector : bench::suite_vectors()) {
        const std::string name = "BM_TryParseArgs/" + std::string(vector.name);
        benchmark::RegisterBenchmark(name.c_str(), BM_TryParseArgs, Words(vector.words));
    }
    for (const bench::ArgumentVector& vector : bench::failing_vectors()) {
        const std::string name = "BM_TryParseArgsFailing/" + std::string(vector.name);
        benchmark::RegisterBenchmark(name.c_str(), BM_TryParseArgsFailing, Words(vector.words));
    }
    benchmark::RegisterBenchmark("BM_BuildCommand", BM_BuildCommand);
    benchmark::RegisterBenchmark("BM_BuildCommandByBuilder", BM_BuildCommandByBuilder);
    benchmark::RegisterBenchmark("BM_ParseReusedTreeAll", BM_ParseReusedTreeAll);
    benchmark::RegisterBenchmark("BM_Render/Poll", BM_Render, &largest_poll);
    benchmark::RegisterBenchmark("BM_Render/NewAlarm", BM_Render, &largest_new_alarm);
    benchmark::RegisterBenchmark("BM_TrailingList", BM_TrailingList)
        ->RangeMultiplier(10)
        ->Range(1'000, 100'000)
        ->Complexity()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TodoParseAll", BM_TodoParseAll);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--glibc_malloc_defaults") {
        argv[1] = argv[0];
        --argc;
        ++argv;
    } else {
        keep_freed_memory();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!outcomes_hold()) return 1;
    register_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
