// SPDX-License-Identifier: MIT
#pragma once
// Session and lifecycle commands. Their arguments are all positional texts.

#include <kiv/declaration.hpp>

#include <optional>
#include <string>

namespace kiv {

// The session and lifecycle commands; Commands derives from this struct, so each is also Commands::<Name>.
struct SessionCommands {
    struct CleanupSession {
        std::optional<std::string> session_id;

        static constexpr Declaration declaration{.name = "cleanup-session", .about = "Clean up a session"};
        static constexpr bool fields(auto&& each) {
            return table(each, positional<"session_id">(&CleanupSession::session_id));
        }
        friend bool operator==(const CleanupSession&, const CleanupSession&) = default;
    };

    struct ZftSetup {
        static constexpr Declaration declaration{.name = "zft-setup", .about = "Set up ZFT workflow"};
        friend bool operator==(const ZftSetup&, const ZftSetup&) = default;
    };

    struct Reboot {
        std::optional<std::string> id;

        static constexpr Declaration declaration{.name = "reboot", .about = "Reboot an agent"};
        static constexpr bool fields(auto&& each) { return table(each, positional<"id">(&Reboot::id)); }
        friend bool operator==(const Reboot&, const Reboot&) = default;
    };

    // Kept parseable for old callers. Unlike "live signoff", it has no message option, and
    // has_psyche is a second positional word, not a flag.
    struct Signoff {
        std::string id;
        std::optional<std::string> has_psyche;

        static constexpr Declaration declaration{
            .name = "signoff", .about = "Deprecated: use `live signoff` instead", .hidden = true};
        static constexpr bool fields(auto&& each) {
            return table(
                each, positional<"id">(&Signoff::id).required(), positional<"has_psyche">(&Signoff::has_psyche));
        }
        friend bool operator==(const Signoff&, const Signoff&) = default;
    };

    // Kept parseable for old callers; same shape as the deprecated "signoff".
    struct Stash {
        std::string id;
        std::optional<std::string> has_psyche;

        static constexpr Declaration declaration{
            .name = "stash", .about = "Deprecated: use signoff instead", .hidden = true};
        static constexpr bool fields(auto&& each) {
            return table(
                each, positional<"id">(&Stash::id).required(), positional<"has_psyche">(&Stash::has_psyche));
        }
        friend bool operator==(const Stash&, const Stash&) = default;
    };

    struct SessionResume {
        static constexpr Declaration declaration{.name = "session-resume", .about = "Resume a session"};
        friend bool operator==(const SessionResume&, const SessionResume&) = default;
    };

    struct PluginSessionStart {
        static constexpr Declaration declaration{
            .name = "plugin-session-start",
            .about = "Plugin SessionStart hook handler (env var injection + session-resume)"};
        friend bool operator==(const PluginSessionStart&, const PluginSessionStart&) = default;
    };
};

}  // namespace kiv
