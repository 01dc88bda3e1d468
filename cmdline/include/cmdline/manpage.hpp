#pragma once
// Manual pages in man(7) format, generated from a command tree.

#include <cmdline/command.hpp>

#include <string>
#include <vector>

namespace cmdline {

struct ManPage {
    std::string file_name;  // "kiv.1", "kiv-live.1"
    std::string text;
};

// A page for the root and one for each visible command that has subcommands, each with the
// sections NAME, SYNOPSIS, DESCRIPTION, OPTIONS, COMMANDS (where there are any) and VERSION.
// Hidden commands and aliases are left out.
std::vector<ManPage> render_manpages(const Command& root);

}  // namespace cmdline
