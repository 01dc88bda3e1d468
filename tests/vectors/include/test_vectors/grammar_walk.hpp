// SPDX-License-Identifier: MIT
#pragma once
// A walk of a command tree: every command with the words that reach it, every word of the
// grammar, and command lines made from each command's own arguments. The generated checks
// and the fuzz dictionary read the tree through these, so a command added to the tree is
// covered with no list to edit.

#include <cmdline/command.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test_vectors {

struct CommandPath {
    std::vector<std::string_view> words;  // after the program name; empty for the root
    const cmdline::Command* command;
};

// The root first, then every command depth first, in declaration order, hidden ones included.
std::vector<CommandPath> command_paths(const cmdline::Command& root);
std::vector<CommandPath> command_paths(const cmdline::Command&& root) = delete;  // would dangle

// Every command name and alias, and every long and short option, as a user types them.
std::set<std::string> grammar_words(const cmdline::Command& root);

// A command line, element 0 the program name, that owns its words.
struct MadeLine {
    std::string what;  // what it gives, for a failure message
    std::vector<std::string> words;

    std::vector<std::string_view> argv() const { return {words.begin(), words.end()}; }
};

// The lines made from one command that takes no subcommand: `base` gives what it requires
// and nothing else; each of `variations` gives one argument more than `base`, or another value
// to one that `base` gives; `by_alias` is `base` with an alias in place of the name.
struct CommandLines {
    std::vector<std::string_view> path;
    MadeLine base;
    std::vector<MadeLine> variations;
    std::vector<MadeLine> by_alias;
};

std::vector<CommandLines> lines_of_every_command(const cmdline::Command& root);

}  // namespace test_vectors
