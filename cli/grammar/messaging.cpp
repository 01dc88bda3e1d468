// Registering, polling and stopping perches, and sending messages between them.

#include "declarations.hpp"

namespace kiv::grammar {

Command setup(std::pmr::memory_resource* memory) {
    Command cmd("setup", memory);
    cmd.reserve(2, 0)
        .group(group_of("Setup", {"id", "mode"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("mode").value_name("MODE").default_value("listen"))
        .about("Register a perch (listener inbox)")
        .no_long_about();
    return cmd;
}

Command poll(std::pmr::memory_resource* memory) {
    Command cmd("poll", memory);
    cmd.reserve(8, 0)
        .group(group_of("Poll", {"id", "mode", "setup", "live", "psyche", "timeout", "session_id", "pulse_interval"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("mode").value_name("MODE").default_value("listen"))
        .arg(Arg("setup").long_name("setup").value_name("SETUP").flag())
        .arg(Arg("live").long_name("live").value_name("LIVE").flag())
        .arg(Arg("psyche").long_name("psyche").value_name("PSYCHE").flag())
        .arg(Arg("timeout")
                 .long_name("timeout")
                 .value_name("TIMEOUT")
                 .value_type(ValueType::U64)
                 .default_value("500")
                 .help("TCP accept timeout in milliseconds (default: 500)"))
        .arg(Arg("session_id")
                 .long_name("session-id")
                 .value_name("SESSION_ID")
                 .help("Use this session ID instead of generating one (accepts Claude Code UUID)"))
        .arg(Arg("pulse_interval")
                 .long_name("pulse-interval")
                 .value_name("PULSE_INTERVAL")
                 .value_type(ValueType::U64)
                 .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
                       "with no message"))
        .about("Poll for incoming messages")
        .no_long_about();
    return cmd;
}

Command send(std::pmr::memory_resource* memory) {
    Command cmd("send", memory);
    cmd.reserve(4, 0)
        .group(group_of("Send", {"target", "from", "reply_to", "deferred"}))
        .arg(Arg("target").value_name("TARGET").required(true))
        .arg(Arg("from").value_name("FROM"))
        .arg(Arg("reply_to")
                 .long_name("reply-to")
                 .value_name("REPLY_TO")
                 .help("Reply to a sender (formerly standalone reply command)"))
        .arg(Arg("deferred")
                 .long_name("deferred")
                 .value_name("DEFERRED")
                 .flag()
                 .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence"))
        .about("Send a message to a target perch (fire-and-forget)")
        .no_long_about()
        .hidden_alias("deliver");
    return cmd;
}

Command ring(std::pmr::memory_resource* memory) {
    Command cmd("ring", memory);
    cmd.reserve(2, 0)
        .group(group_of("Ring", {"target", "from"}))
        .arg(Arg("target").value_name("TARGET").required(true))
        .arg(Arg("from").value_name("FROM"))
        .about("Send a message and wait for reply (alias: ask)")
        .no_long_about()
        .hidden_alias("ask");
    return cmd;
}

Command list(std::pmr::memory_resource* memory) {
    Command cmd("list", memory);
    cmd.reserve(1, 0)
        .group(group_of("List", {"online"}))
        .arg(Arg("online").long_name("online").value_name("ONLINE").flag().help("Show only online perches"))
        .about("List active perches")
        .no_long_about();
    return cmd;
}

Command whoami(std::pmr::memory_resource* memory) {
    Command cmd("whoami", memory);
    cmd.about("Identify which active perch belongs to this session").no_long_about();
    return cmd;
}

Command stop(std::pmr::memory_resource* memory) {
    Command cmd("stop", memory);
    cmd.reserve(2, 0)
        .group(group_of("Stop", {"id", "all"}))
        .arg(Arg("id").value_name("ID"))
        .arg(Arg("all").long_name("all").value_name("ALL").flag())
        .about("Stop a perch or all perches")
        .no_long_about();
    return cmd;
}

// Kept parseable for old callers; "send --reply-to" replaced it.
Command reply(std::pmr::memory_resource* memory) {
    Command cmd("reply", memory);
    cmd.reserve(2, 0)
        .group(group_of("Reply", {"sender", "my_id"}))
        .arg(Arg("sender").value_name("SENDER").required(true))
        .arg(Arg("my_id").value_name("MY_ID"))
        .about("Deprecated: use `send --reply-to` instead")
        .no_long_about()
        .hidden();
    return cmd;
}

}  // namespace kiv::grammar
