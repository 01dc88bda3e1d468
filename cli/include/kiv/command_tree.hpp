// SPDX-License-Identifier: MIT
#pragma once
// The kiv command tree, derived from the declarations of the model.

#include <cmdline/command.hpp>

namespace kiv {

// A new, complete tree: the root "kiv" with every top-level command, "live" with its own. It is
// made from the constant the compiler builds of the model, so it allocates nothing and copies
// no table.
cmdline::Command build_command();

}  // namespace kiv
