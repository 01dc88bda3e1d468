// SPDX-License-Identifier: MIT
// A program that calls each step: parse_or_exit (which answers completion requests) and the
// manual pages. The symbols that parse_only.cpp must not carry are looked for here, so that a
// check that finds nothing has not simply stopped looking.

#include <cmdline/manpage.hpp>
#include <cmdline/process.hpp>
#include <cmdline/typed.hpp>

#include <string>

namespace {

struct Tool {
    std::string target;

    static constexpr cmdline::Declaration declaration{.name = "tool", .about = "Runs the tool"};
    static constexpr bool fields(auto&& each) {
        using namespace cmdline::rows;
        return table(each, positional<"target">(&Tool::target).required());
    }
};

}  // namespace

int main(int argc, char** argv) {
    static const cmdline::Parser<Tool> parser;
    const Tool tool = parser.parse_or_exit(argc, argv);
    return cmdline::render_manpages(parser.command()).size() == tool.target.size() ? 0 : 1;
}
