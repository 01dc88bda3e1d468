// SPDX-License-Identifier: MIT
#include "completion_mode.hpp"

#include <kiv/command_tree.hpp>

#include <cmdline/complete.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kiv::front_end {

std::optional<int> serve_completion(std::span<const std::string_view> args) {
    // Checked on every run, so the tree is built only once completion is asked for.
    const std::string variable = cmdline::completion_variable("kiv");
    const char* mode = std::getenv(variable.c_str());
    // The null test must come first, since the second test reads through the pointer.
    if (mode == nullptr || *mode == '\0') return std::nullopt;
    const cmdline::Command root = build_command();
    // An empty optional means the mode was refused and ends in status 2, while an empty string is
    // still an answer.
    const std::optional<std::string> out = cmdline::completion_output(root, mode, args);
    if (!out) {
        std::fprintf(stderr,
                     "%s: %s must be bash, zsh, fish or powershell (or complete, for a script's request)\n",
                     std::string(root.name()).c_str(), variable.c_str());
        return 2;
    }
    // stdout is buffered, so a full disk may show only at the flush, after fwrite has counted
    // every byte; with empty output, 0 equals 0 and the flush decides.
    const bool written =
        std::fwrite(out->data(), 1, out->size(), stdout) == out->size() && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

}  // namespace kiv::front_end
