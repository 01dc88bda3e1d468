// SPDX-License-Identifier: MIT
#pragma once
// One command in the chain from the root to the one being walked (read by the parser, checked,
// given the values of global arguments), kept on the stack so that a walk allocates nothing
// for it; names are only collected when a message needs them.

#include <cmdline/command.hpp>
#include <cmdline/matches.hpp>

#include <string_view>

namespace cmdline {

struct Frame {
    const Command* command;
    const Frame* parent;
    // The program name, in the root's frame of a parse only.
    std::string_view program_name;
    // Where the command's own arguments are recorded; null where none are (the walk after the
    // help subcommand, the declaration check).
    Matches* matches = nullptr;
};

}  // namespace cmdline
