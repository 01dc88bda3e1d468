// SPDX-License-Identifier: MIT
#pragma once
// The kiv command tree, derived from the declarations of the model.

#include <cmdline/command.hpp>

#include <memory_resource>

namespace kiv {

// A new, complete tree: the root "kiv" with every top-level command, "live" with its own.
// Every container draws from `memory`, so a parse can keep the whole tree in one arena.
cmdline::Command build_command(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

}  // namespace kiv
