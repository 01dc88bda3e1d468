// SPDX-License-Identifier: MIT
// cmdline's own todo (examples/todo) behind the entry every peer offers: its words as views
// and the process environment, which the harness sets for each line.

#include "todo_peer.hpp"

#include <todo.hpp>

#include <cmdline/environment.hpp>

#include <string_view>
#include <vector>

int run_todo(int argc, const char* const* argv, EnvLookup, std::ostream& out, std::ostream& err) {
    const std::vector<std::string_view> words(argv, argv + argc);
    return todo::run(words, cmdline::process_environment(), out, err);
}
