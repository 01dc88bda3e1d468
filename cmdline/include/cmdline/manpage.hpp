// SPDX-License-Identifier: MIT
#pragma once
// Manual pages in man(7) format, generated from a command tree.

#include <cmdline/command.hpp>

#include <string>
#include <vector>

namespace cmdline {

/// One manual page, ready to be written to its file.
struct ManPage {
    std::string file_name;  ///< "app.1", "app-remote.1"
    std::string text;       ///< the page, in man(7) format
};

/// A page for the root and one for each visible command that has subcommands, each with the
/// sections NAME, SYNOPSIS, DESCRIPTION, OPTIONS (the command's own, then the global options
/// of the commands above it), COMMANDS (where there are any) and VERSION. Hidden commands and
/// aliases are left out.
std::vector<ManPage> render_manpages(const Command& root);

}  // namespace cmdline
