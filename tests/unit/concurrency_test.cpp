// SPDX-License-Identifier: MIT
// Parsing on several threads at once. Every thread parses the suite's vectors and the hostile
// table many times over and must get, every time, exactly what a single thread got; the
// suite's own cases, with their checks, also run on several threads at once. Built with
// ThreadSanitizer (the tsan preset), these tests also catch a race that happens to give the
// right answer.

#include "case_support.hpp"
#include "suite.hpp"

#include <test_vectors/hostile.hpp>
#include <test_vectors/outcome.hpp>

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t thread_count = 4;  // more than the cores of a small machine: threads interleave
constexpr std::size_t iterations = 40;   // passes over the whole list, per thread

struct Job {
    std::vector<std::string_view> argv;
    std::string expected;  // the single-threaded outcome
};

using test_vectors::outcome;

std::vector<std::string_view> with_program(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> argv{"kiv"};
    argv.insert(argv.end(), words.begin(), words.end());
    return argv;
}

std::vector<Job> all_jobs() {
    std::vector<Job> jobs;
    for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite())
        jobs.push_back({{descriptor.argv.begin(), descriptor.argv.end()}, {}});
    for (const test_vectors::HostileRow& row : test_vectors::hostile_rows())
        jobs.push_back({with_program(row.words), {}});
    for (Job& job : jobs) job.expected = outcome(kiv::Cli::try_parse_args(job.argv));
    return jobs;
}

// Holds every thread until the last one has arrived. A mutex and a condition variable rather
// than std::latch, whose waiting occasionally never wakes under the MinGW runtime.
class StartGate {
public:
    explicit StartGate(std::size_t count) : waiting_(count) {}

    void arrive_and_wait() {
        std::unique_lock lock(mutex_);
        if (--waiting_ == 0) {
            open_.notify_all();
            return;
        }
        open_.wait(lock, [this] { return waiting_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    std::size_t waiting_;
};

// Runs `work(thread_index)` on every thread, all released at once; returns each thread's
// complaints, in thread order.
std::vector<std::vector<std::string>> run_threads(
    const std::function<void(std::size_t, std::vector<std::string>&)>& work) {
    std::vector<std::vector<std::string>> complaints(thread_count);
    StartGate start(thread_count);
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < thread_count; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                try {
                    work(t, complaints[t]);
                } catch (const std::exception& error) {
                    complaints[t].push_back(std::string("exception: ") + error.what());
                }
            });
        }
    }  // joined
    return complaints;
}

void expect_no_complaints(const std::vector<std::vector<std::string>>& complaints) {
    for (std::size_t t = 0; t < complaints.size(); ++t) {
        SCOPED_TRACE("thread " + std::to_string(t));
        EXPECT_EQ(complaints[t].size(), 0u);
        // The first few are enough to see the fault.
        for (std::size_t i = 0; i < std::min<std::size_t>(complaints[t].size(), 3); ++i) {
            ADD_FAILURE() << complaints[t][i];
        }
    }
}

TEST(Concurrency, EveryThreadGetsTheSingleThreadedResult) {
    const std::vector<Job> jobs = all_jobs();
    ASSERT_GT(jobs.size(), cli_parse::suite().size());
    const auto complaints = run_threads([&](std::size_t thread, std::vector<std::string>& out) {
        for (std::size_t round = 0; round < iterations; ++round) {
            // Each thread starts at another place in the list, so that different vectors and
            // the same vectors are both parsed at the same moment.
            for (std::size_t k = 0; k < jobs.size(); ++k) {
                const Job& job = jobs[(k + thread * jobs.size() / thread_count + round) % jobs.size()];
                const std::string got = outcome(kiv::Cli::try_parse_args(job.argv));
                if (got != job.expected) {
                    std::string line = "argv:";
                    for (std::string_view word : job.argv) line += " '" + std::string(word) + "'";
                    out.push_back(line + "\n  got:      " + got + "\n  expected: " + job.expected);
                }
            }
        }
    });
    expect_no_complaints(complaints);
}

TEST(Concurrency, SuiteCasesPassOnSeveralThreadsAtOnce) {
    const auto complaints = run_threads([](std::size_t, std::vector<std::string>& out) {
        for (std::size_t round = 0; round < iterations; ++round) {
            for (const cli_parse::CaseDescriptor& descriptor : cli_parse::suite()) {
                try {
                    descriptor.run();
                } catch (const cli_parse::CaseFailure& failure) {
                    out.push_back(std::string(descriptor.name) + ": " + failure.message);
                }
            }
        }
    });
    expect_no_complaints(complaints);
}

}  // namespace
