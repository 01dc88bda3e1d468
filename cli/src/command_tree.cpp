// SPDX-License-Identifier: MIT
// The tree of kiv, derived from the declarations of the model: the root "kiv" with its
// top-level commands in the order of the model's variants, the order help lists them in.

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <cmdline/constant_tree.hpp>

namespace kiv {

// kiv's tree lists each command's group of all its arguments.
cmdline::Command build_command() { return cmdline::constant_tree<Cli, cmdline::VariantGroups::Derived>(); }

}  // namespace kiv
