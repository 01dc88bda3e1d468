// SPDX-License-Identifier: MIT
// A program that only parses: a typed parser and `parse`, its outcome handled by the program.
// It must link none of the completion or manual-page code (see check_symbols.cmake).

#include <cmdline/typed.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace {

struct Tool {
    std::string target;
    std::optional<std::uint32_t> count;
    bool verbose = false;

    static constexpr cmdline::Declaration declaration{.name = "tool", .about = "Runs the tool"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(each, positional<"target">(&Tool::target).required(), option<"count">(&Tool::count),
                     flag<"verbose">(&Tool::verbose).help("Say more"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    static const cmdline::Parser<Tool> parser;
    const std::variant<Tool, cmdline::Error> parsed = parser.parse(argc, argv);
    return std::holds_alternative<Tool>(parsed) ? 0 : 2;
}
