// The set of top-level command names. Aliases are not in it: the parser records a command
// typed through an alias under its own name.

#include <kiv/command_tree.hpp>
#include <kiv/model.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>

namespace kiv {
namespace {

constexpr std::array<std::string_view, 28> top_level_names{
    "setup",
    "poll",
    "send",
    "ring",
    "list",
    "whoami",
    "stop",
    "cleanup-session",
    "zft-setup",
    "reboot",
    "signoff",
    "stash",
    "reply",
    "session-resume",
    "plugin-session-start",
    "live",
    "new-alarm",
    "hook-subagent-start",
    "hook-subagent-stop",
    "list-working",
    "_psyche-wrapper",
    "_spine-wrapper",
    "_touch-wrapper",
    "hook-check",
    "hook-idle",
    "hook-prompt",
    "doctor",
    "_echo-commune",
};

// The names must follow the model's variants one for one, or extraction would reject a
// command that parsed.
template <std::size_t... I> constexpr bool names_follow_model(std::index_sequence<I...>) {
    return sizeof...(I) == top_level_names.size()
           && ((top_level_names[I] == std::variant_alternative_t<I, Commands::variant>::command_name) && ...);
}
static_assert(names_follow_model(std::make_index_sequence<std::variant_size_v<Commands::variant>>{}));

}  // namespace

bool has_subcommand(std::string_view name) noexcept {
    return std::ranges::find(top_level_names, name) != top_level_names.end();
}

}  // namespace kiv
