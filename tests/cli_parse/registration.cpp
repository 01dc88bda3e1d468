// SPDX-License-Identifier: MIT
#include "case_support.hpp"
#include "suite.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace cli_parse {

namespace {

// Runs one case: a CaseFailure or any other exception ends this case only, reported at the
// position of the failing step.
class CaseTest : public testing::Test {
public:
    explicit CaseTest(void (*run)()) : run_(run) {}

    void TestBody() override {
        try {
            run_();
        } catch (const CaseFailure& failure) {
            ADD_FAILURE_AT(failure.where.file, failure.where.line) << failure.message;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

private:
    void (*run_)();
};

}  // namespace

void register_cases(std::span<const CaseDescriptor> cases) {
    for (const CaseDescriptor& descriptor : cases) {
        const std::string name(descriptor.name);
        testing::RegisterTest("cli_parse", name.c_str(), nullptr, nullptr, descriptor.file, descriptor.line,
                              [run = descriptor.run]() -> testing::Test* { return new CaseTest(run); });
    }
}

}  // namespace cli_parse
