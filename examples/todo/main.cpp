// SPDX-License-Identifier: MIT
// todo's program: its words and the process environment handed to todo::run, and the text
// written so that a Windows console shows it right.

#include "todo.hpp"

#include <cmdline/arguments.hpp>
#include <cmdline/console.hpp>
#include <cmdline/environment.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> words = cmdline::program_arguments(argc, argv);
    if (words.empty()) {
        std::fputs("todo: cannot read the command line\n", stderr);
        return 2;
    }
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = todo::run(args, cmdline::process_environment(), out, err);
    const bool written = !cmdline::write_text(stdout, out.str()) && !cmdline::write_text(stderr, err.str());
    return written || status != 0 ? status : 1;
}
