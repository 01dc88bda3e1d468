// Alarms, diagnostics, Claude Code hook handlers and the internal loops kiv spawns.
// Hook handlers read their input from stdin and internal commands are spawned by kiv
// itself; both are hidden, and their about texts begin "Hidden: ".

#include "declarations.hpp"

namespace kiv::grammar {

// The message is the rest of the line, word by word, so it needs no quoting.
Command new_alarm(std::pmr::memory_resource* memory) {
    Command cmd("new-alarm", memory);
    cmd.reserve(4, 0)
        .group(group_of("NewAlarm", {"self_id", "time_spec", "message_file", "message"}))
        .arg(Arg("self_id").value_name("SELF_ID").required(true))
        .arg(Arg("time_spec").value_name("TIME_SPEC").required(true))
        .arg(Arg("message_file")
                 .long_name("message-file")
                 .value_name("MESSAGE_FILE")
                 .value_type(ValueType::Path)
                 .help("Optional path to a file whose contents are used as the alarm body. Takes "
                       "precedence over stdin when set. Positional message args still win over both "
                       "(MSYS-safe transports, D-14)"))
        .arg(Arg("message").value_name("MESSAGE").trailing())
        .about("Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
               "relocated under $KIV because the Self listener owns firing. See Phase 18.7)")
        .no_long_about();
    return cmd;
}

Command hook_subagent_start(std::pmr::memory_resource* memory) {
    Command cmd("hook-subagent-start", memory);
    cmd.about("Hidden: SubagentStart hook handler (reads stdin JSON)").no_long_about().hidden();
    return cmd;
}

Command hook_subagent_stop(std::pmr::memory_resource* memory) {
    Command cmd("hook-subagent-stop", memory);
    cmd.about("Hidden: SubagentStop hook handler (reads stdin JSON)").no_long_about().hidden();
    return cmd;
}

Command list_working(std::pmr::memory_resource* memory) {
    Command cmd("list-working", memory);
    cmd.reserve(1, 0)
        .group(group_of("ListWorking", {"self_id"}))
        .arg(Arg("self_id").value_name("SELF_ID"))
        .about("List active working perches")
        .no_long_about();
    return cmd;
}

Command psyche_wrapper(std::pmr::memory_resource* memory) {
    Command cmd("_psyche-wrapper", memory);
    cmd.reserve(4, 0)
        .group(group_of("PsycheWrapper", {"self_id", "period", "gen", "session_name"}))
        .arg(Arg("self_id").value_name("SELF_ID").required(true))
        .arg(Arg("period").value_name("PERIOD").required(true).value_type(ValueType::U64))
        .arg(Arg("gen").value_name("GEN").required(true).value_type(ValueType::U32))
        .arg(Arg("session_name").value_name("SESSION_NAME").required(true))
        .about("Hidden: Psyche wrapper loop (spawned by live start)")
        .no_long_about()
        .hidden();
    return cmd;
}

Command spine_wrapper(std::pmr::memory_resource* memory) {
    Command cmd("_spine-wrapper", memory);
    cmd.reserve(2, 0)
        .group(group_of("SpineWrapper", {"spine_id", "touch_id"}))
        .arg(Arg("spine_id").value_name("SPINE_ID").required(true))
        .arg(Arg("touch_id").value_name("TOUCH_ID").required(true))
        .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
        .no_long_about()
        .hidden();
    return cmd;
}

Command touch_wrapper(std::pmr::memory_resource* memory) {
    Command cmd("_touch-wrapper", memory);
    cmd.reserve(2, 0)
        .group(group_of("TouchWrapper", {"spine_id", "touch_id"}))
        .arg(Arg("spine_id").value_name("SPINE_ID").required(true))
        .arg(Arg("touch_id").value_name("TOUCH_ID").required(true))
        .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .no_long_about()
        .hidden();
    return cmd;
}

Command hook_check(std::pmr::memory_resource* memory) {
    Command cmd("hook-check", memory);
    cmd.about("Hidden: PreToolUse hook handler (reads stdin JSON)").no_long_about().hidden();
    return cmd;
}

Command hook_idle(std::pmr::memory_resource* memory) {
    Command cmd("hook-idle", memory);
    cmd.about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)").no_long_about().hidden();
    return cmd;
}

Command hook_prompt(std::pmr::memory_resource* memory) {
    Command cmd("hook-prompt", memory);
    cmd.about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)").no_long_about().hidden();
    return cmd;
}

Command doctor(std::pmr::memory_resource* memory) {
    Command cmd("doctor", memory);
    cmd.reserve(1, 0)
        .group(group_of("Doctor", {"fix"}))
        .arg(Arg("fix")
                 .long_name("fix")
                 .value_name("FIX")
                 .flag()
                 .help("Auto-fix issues (clean stale perches, registry entries)"))
        .about("Run diagnostic checks on kiv/qor health")
        .no_long_about();
    return cmd;
}

Command echo_commune(std::pmr::memory_resource* memory) {
    Command cmd("_echo-commune", memory);
    cmd.reserve(3, 0)
        .group(group_of("EchoCommune", {"session_uuid", "self_id", "psyche_id"}))
        .arg(Arg("session_uuid").value_name("SESSION_UUID").required(true))
        .arg(Arg("self_id").value_name("SELF_ID").required(true))
        .arg(Arg("psyche_id").value_name("PSYCHE_ID").required(true))
        .about("Hidden: Echo commune handler (spawned by Stop hook)")
        .no_long_about()
        .hidden();
    return cmd;
}

}  // namespace kiv::grammar
