// SPDX-License-Identifier: MIT
#pragma once
// Claude Code hook handlers: they read their input from stdin, are hidden, and their about
// texts begin "Hidden: ".

#include <kiv/declaration.hpp>

namespace kiv {

// The hook handlers; Commands derives from this struct, so each is also Commands::<Name>.
struct HookHandlerCommands {
    // An empty struct without a fields() table: the command takes no arguments, and what the
    // handler reads later is not part of the parsed value. All it tells the caller is which
    // command was chosen.
    struct HookSubagentStart {
        static constexpr Declaration declaration{.name = "hook-subagent-start",
                                                 .about = "Hidden: SubagentStart hook handler (reads stdin JSON)",
                                                 .hidden = true};
        // With no members to compare, two values are always equal, so comparing two Commands that
        // both hold this hook gives true.
        friend bool operator==(const HookSubagentStart&, const HookSubagentStart&) = default;
    };

    struct HookSubagentStop {
        static constexpr Declaration declaration{.name = "hook-subagent-stop",
                                                 .about = "Hidden: SubagentStop hook handler (reads stdin JSON)",
                                                 .hidden = true};
        friend bool operator==(const HookSubagentStop&, const HookSubagentStop&) = default;
    };

    // The place of a struct here does not set its place among the commands: the SetOf list in
    // Commands puts HookCheck, HookIdle and HookPrompt after TouchWrapper, apart from the two
    // subagent hooks.
    struct HookCheck {
        static constexpr Declaration declaration{
            .name = "hook-check", .about = "Hidden: PreToolUse hook handler (reads stdin JSON)", .hidden = true};
        friend bool operator==(const HookCheck&, const HookCheck&) = default;
    };

    struct HookIdle {
        static constexpr Declaration declaration{
            .name = "hook-idle",
            .about = "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)",
            .hidden = true};
        friend bool operator==(const HookIdle&, const HookIdle&) = default;
    };

    struct HookPrompt {
        // The .hidden mark and the "Hidden: " prefix are set separately, so a new handler needs
        // both.
        static constexpr Declaration declaration{
            .name = "hook-prompt",
            .about = "Hidden: UserPromptSubmit hook handler (reads stdin JSON)",
            .hidden = true};
        friend bool operator==(const HookPrompt&, const HookPrompt&) = default;
    };
};

}  // namespace kiv
