// SPDX-License-Identifier: MIT
// todo's program: the request its command line makes, printed as JSON. Help, version, a
// completion request and every failure are shown and end the program inside parse_or_exit.

#include "todo.hpp"

#include <cmdline/process.hpp>
#include <cmdline/typed.hpp>

int main(int argc, char** argv) {
    static const cmdline::Parser<todo::Request> parser;
    const todo::Request request = parser.parse_or_exit(argc, argv);
    return cmdline::Process().print(cmdline::Stream::Out, todo::to_json(request), "todo") ? 0 : 1;
}
