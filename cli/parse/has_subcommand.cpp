// SPDX-License-Identifier: MIT
// The set of top-level command names, one per variant of Commands. Aliases are not in it: the
// parser records a command typed through an alias under its own name.

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <cmdline/typed_tree.hpp>

#include <algorithm>
#include <string_view>

namespace kiv {

bool has_subcommand(std::string_view name) noexcept {
    static constexpr auto names = cmdline::command_names<Commands>();
    return std::ranges::find(names, name) != names.end();
}

}  // namespace kiv
