// Session and lifecycle commands. Their arguments are all positional texts.

#include "declarations.hpp"

namespace kiv::grammar {

void cleanup_session(Command& parent) {
    Command& cmd = parent.add_subcommand("cleanup-session");
    cmd.group(group_of("CleanupSession", {"session_id"}))
        .args({Arg("session_id").value_name("SESSION_ID")})
        .about("Clean up a session")
        .no_long_about();
}

void zft_setup(Command& parent) {
    Command& cmd = parent.add_subcommand("zft-setup");
    cmd.about("Set up ZFT workflow").no_long_about();
}

void reboot(Command& parent) {
    Command& cmd = parent.add_subcommand("reboot");
    cmd.group(group_of("Reboot", {"id"}))
        .args({Arg("id").value_name("ID")})
        .about("Reboot an agent")
        .no_long_about();
}

// Kept parseable for old callers. Unlike "live signoff", it has no message option, and
// has_psyche is a second positional word, not a flag.
void signoff(Command& parent) {
    Command& cmd = parent.add_subcommand("signoff");
    cmd.group(group_of("Signoff", {"id", "has_psyche"}))
        .args({Arg("id").value_name("ID").required(true), Arg("has_psyche").value_name("HAS_PSYCHE")})
        .about("Deprecated: use `live signoff` instead")
        .no_long_about()
        .hidden();
}

// Kept parseable for old callers; same shape as the deprecated "signoff".
void stash(Command& parent) {
    Command& cmd = parent.add_subcommand("stash");
    cmd.group(group_of("Stash", {"id", "has_psyche"}))
        .args({Arg("id").value_name("ID").required(true), Arg("has_psyche").value_name("HAS_PSYCHE")})
        .about("Deprecated: use signoff instead")
        .no_long_about()
        .hidden();
}

void session_resume(Command& parent) {
    Command& cmd = parent.add_subcommand("session-resume");
    cmd.about("Resume a session").no_long_about();
}

void plugin_session_start(Command& parent) {
    Command& cmd = parent.add_subcommand("plugin-session-start");
    cmd.about("Plugin SessionStart hook handler (env var injection + session-resume)").no_long_about();
}

}  // namespace kiv::grammar
