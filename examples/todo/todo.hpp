#pragma once
// todo: the command line of a small to-do list. It stores nothing: it prints on standard
// output one JSON object of what it understood, so that its command line is its contract.

#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>

#include <ostream>
#include <span>
#include <string_view>

namespace todo {

// The command tree: the root's options on every command, and add, list, done and remove.
cmdline::Command command();

// Runs todo on `argv` (the program name first) with the variables of `environment`: prints
// the JSON object, help, version or a completion script on `out` and returns 0, or prints
// the failure on `err` and returns 2 (0 when help or version was asked for).
int run(std::span<const std::string_view> argv, const cmdline::Environment& environment, std::ostream& out,
        std::ostream& err);

}  // namespace todo
