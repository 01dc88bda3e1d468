// SPDX-License-Identifier: MIT
#pragma once
// kiv as its own shell completer: KIV_COMPLETE=<shell> kiv prints that shell's script, and
// the script calls kiv back with KIV_COMPLETE=complete (see <cmdline/complete.hpp>).

#include <optional>
#include <span>
#include <string_view>

namespace kiv::front_end {

// The exit status when the completion variable is set and not empty, having written the
// script or the answer to stdout (or a complaint to stderr); nothing when it is not set.
std::optional<int> serve_completion(std::span<const std::string_view> args);

}  // namespace kiv::front_end
