// Alarms, diagnostics, Claude Code hook handlers and the internal loops kiv spawns.
// Hook handlers read their input from stdin and internal commands are spawned by kiv
// itself; both are hidden, and their about texts begin "Hidden: ".

#include "declarations.hpp"

namespace kiv::grammar {

// The message is the rest of the line, word by word, so it needs no quoting.
void new_alarm(Command& parent) {
    // add_subcommand returns a reference to the command the parent now holds, and the chained
    // calls fill it in place, so nothing is handed back at the end. The group's ids are written
    // apart from the args: a new argument has to go into both lists. In "kiv new-alarm selfid 10m
    // check build", the two required positionals take selfid and 10m, and message gets {"check",
    // "build"}. The trailing list must stay the last positional, since it takes the words that
    // remain; message_file is an option and uses up no position.
    Command& cmd = parent.add_subcommand("new-alarm");
    cmd.group(group_of("NewAlarm", {"self_id", "time_spec", "message_file", "message"}))
        .args({Arg("self_id").value_name("SELF_ID").required(true),
               Arg("time_spec").value_name("TIME_SPEC").required(true),
               Arg("message_file")
                   .long_name("message-file")
                   .value_name("MESSAGE_FILE")
                   .value_type(ValueType::Path)
                   .help("Optional path to a file whose contents are used as the alarm body. Takes "
                         "precedence over stdin when set. Positional message args still win over both "
                         "(MSYS-safe transports, D-14)"),
               Arg("message").value_name("MESSAGE").trailing()})
        .about(
            "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
            "relocated under $KIV because the Self listener owns firing. See Phase 18.7)")
        .no_long_about();
}

// A handler that declares no arguments gets no group either, as there are no identifiers to
// record.
void hook_subagent_start(Command& parent) {
    Command& cmd = parent.add_subcommand("hook-subagent-start");
    cmd.about("Hidden: SubagentStart hook handler (reads stdin JSON)").no_long_about().hidden();
}

void hook_subagent_stop(Command& parent) {
    Command& cmd = parent.add_subcommand("hook-subagent-stop");
    cmd.about("Hidden: SubagentStop hook handler (reads stdin JSON)").no_long_about().hidden();
}

// SELF_ID is not marked required, so the command also parses without it.
void list_working(Command& parent) {
    Command& cmd = parent.add_subcommand("list-working");
    cmd.group(group_of("ListWorking", {"self_id"}))
        .args({Arg("self_id").value_name("SELF_ID")})
        .about("List active working perches")
        .no_long_about();
}

// The four values are told apart by position alone: "_psyche-wrapper me 60 1 name" gives self_id
// me, period 60, gen 1 and session_name name. The two numbers differ in width, so a gen of
// 4294967296 is already one too large for U32, while period could hold it.
void psyche_wrapper(Command& parent) {
    Command& cmd = parent.add_subcommand("_psyche-wrapper");
    cmd.group(group_of("PsycheWrapper", {"self_id", "period", "gen", "session_name"}))
        .args({Arg("self_id").value_name("SELF_ID").required(true),
               Arg("period").value_name("PERIOD").required(true).value_type(ValueType::U64),
               Arg("gen").value_name("GEN").required(true).value_type(ValueType::U32),
               Arg("session_name").value_name("SESSION_NAME").required(true)})
        .about("Hidden: Psyche wrapper loop (spawned by live start)")
        .no_long_about()
        .hidden();
}

// Both ids are plain text, so the parser cannot notice them swapped: whoever spawns this must pass
// the spine id first.
void spine_wrapper(Command& parent) {
    Command& cmd = parent.add_subcommand("_spine-wrapper");
    cmd.group(group_of("SpineWrapper", {"spine_id", "touch_id"}))
        .args({Arg("spine_id").value_name("SPINE_ID").required(true),
               Arg("touch_id").value_name("TOUCH_ID").required(true)})
        .about("Hidden: Spine wrapper loop (spawned by boot-spine)")
        .no_long_about()
        .hidden();
}

// Takes the same two ids in the same order as _spine-wrapper; a change to one order leaves the
// other as it was.
void touch_wrapper(Command& parent) {
    Command& cmd = parent.add_subcommand("_touch-wrapper");
    cmd.group(group_of("TouchWrapper", {"spine_id", "touch_id"}))
        .args({Arg("spine_id").value_name("SPINE_ID").required(true),
               Arg("touch_id").value_name("TOUCH_ID").required(true)})
        .about("Hidden: Touch health-check loop (spawned by Spine wrapper)")
        .no_long_about()
        .hidden();
}

void hook_check(Command& parent) {
    Command& cmd = parent.add_subcommand("hook-check");
    cmd.about("Hidden: PreToolUse hook handler (reads stdin JSON)").no_long_about().hidden();
}

void hook_idle(Command& parent) {
    Command& cmd = parent.add_subcommand("hook-idle");
    cmd.about("Hidden: Notification|idle_prompt hook handler (reads stdin JSON)").no_long_about().hidden();
}

void hook_prompt(Command& parent) {
    Command& cmd = parent.add_subcommand("hook-prompt");
    cmd.about("Hidden: UserPromptSubmit hook handler (reads stdin JSON)").no_long_about().hidden();
}

// The only argument is a flag, which takes no value: "doctor" and "doctor --fix" both parse.
void doctor(Command& parent) {
    Command& cmd = parent.add_subcommand("doctor");
    cmd.group(group_of("Doctor", {"fix"}))
        .args({Arg("fix").long_name("fix").value_name("FIX").flag().help(
            "Auto-fix issues (clean stale perches, registry entries)")})
        .about("Run diagnostic checks on kiv/qor health")
        .no_long_about();
}

// Three required text positionals, session first, then self, then psyche. A missing one fails the
// parse, but two in the wrong order do not.
void echo_commune(Command& parent) {
    Command& cmd = parent.add_subcommand("_echo-commune");
    cmd.group(group_of("EchoCommune", {"session_uuid", "self_id", "psyche_id"}))
        .args({Arg("session_uuid").value_name("SESSION_UUID").required(true),
               Arg("self_id").value_name("SELF_ID").required(true),
               Arg("psyche_id").value_name("PSYCHE_ID").required(true)})
        .about("Hidden: Echo commune handler (spawned by Stop hook)")
        .no_long_about()
        .hidden();
}

}  // namespace kiv::grammar
