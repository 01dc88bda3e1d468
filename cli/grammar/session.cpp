// Session and lifecycle commands. Their arguments are all positional texts.

#include "declarations.hpp"

namespace kiv::grammar {

Command cleanup_session(std::pmr::memory_resource* memory) {
    Command cmd("cleanup-session", memory);
    cmd.reserve(1, 0)
        .group(group_of("CleanupSession", {"session_id"}))
        .arg(Arg("session_id").value_name("SESSION_ID"))
        .about("Clean up a session")
        .no_long_about();
    return cmd;
}

Command zft_setup(std::pmr::memory_resource* memory) {
    Command cmd("zft-setup", memory);
    cmd.about("Set up ZFT workflow").no_long_about();
    return cmd;
}

Command reboot(std::pmr::memory_resource* memory) {
    Command cmd("reboot", memory);
    cmd.reserve(1, 0)
        .group(group_of("Reboot", {"id"}))
        .arg(Arg("id").value_name("ID"))
        .about("Reboot an agent")
        .no_long_about();
    return cmd;
}

// Kept parseable for old callers. Unlike "live signoff", it has no message option, and
// has_psyche is a second positional word, not a flag.
Command signoff(std::pmr::memory_resource* memory) {
    Command cmd("signoff", memory);
    cmd.reserve(2, 0)
        .group(group_of("Signoff", {"id", "has_psyche"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("has_psyche").value_name("HAS_PSYCHE"))
        .about("Deprecated: use `live signoff` instead")
        .no_long_about()
        .hidden();
    return cmd;
}

// Kept parseable for old callers; same shape as the deprecated "signoff".
Command stash(std::pmr::memory_resource* memory) {
    Command cmd("stash", memory);
    cmd.reserve(2, 0)
        .group(group_of("Stash", {"id", "has_psyche"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("has_psyche").value_name("HAS_PSYCHE"))
        .about("Deprecated: use signoff instead")
        .no_long_about()
        .hidden();
    return cmd;
}

Command session_resume(std::pmr::memory_resource* memory) {
    Command cmd("session-resume", memory);
    cmd.about("Resume a session").no_long_about();
    return cmd;
}

Command plugin_session_start(std::pmr::memory_resource* memory) {
    Command cmd("plugin-session-start", memory);
    cmd.about("Plugin SessionStart hook handler (env var injection + session-resume)").no_long_about();
    return cmd;
}

}  // namespace kiv::grammar
