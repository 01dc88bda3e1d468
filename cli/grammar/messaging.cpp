// Registering, polling and stopping perches, and sending messages between them.

#include "declarations.hpp"

namespace kiv::grammar {

// The reference returned by add_subcommand is the command stored in the parent, so the chained
// calls configure it in place; a copy would leave the tree's own command bare. The names in the
// group repeat the ids of the args below it, so adding or renaming an argument means changing both
// lists. With "setup a", id is "a" and mode falls back to "listen".
void setup(Command& parent) {
    Command& cmd = parent.add_subcommand("setup");
    cmd.group(group_of("Setup", {"id", "mode"}))
        .args({Arg("id").value_name("ID").required(true), Arg("mode").value_name("MODE").default_value("listen")})
        .about("Register a perch (listener inbox)")
        .no_long_about();
}

// An id keeps its underscore while long_name gives the typed spelling: session_id is filled by
// --session-id. The setup entry is a flag of poll, separate from the setup command. timeout has a
// default, written as text and typed as an unsigned 64-bit number, so it has a value even when not
// typed; pulse_interval has none, so its absence can be told from any number.
void poll(Command& parent) {
    Command& cmd = parent.add_subcommand("poll");
    cmd.group(
           group_of("Poll", {"id", "mode", "setup", "live", "psyche", "timeout", "session_id", "pulse_interval"}))
        .args({Arg("id").value_name("ID").required(true), Arg("mode").value_name("MODE").default_value("listen"),
               Arg("setup").long_name("setup").value_name("SETUP").flag(),
               Arg("live").long_name("live").value_name("LIVE").flag(),
               Arg("psyche").long_name("psyche").value_name("PSYCHE").flag(),
               Arg("timeout")
                   .long_name("timeout")
                   .value_name("TIMEOUT")
                   .value_type(ValueType::U64)
                   .default_value("500")
                   .help("TCP accept timeout in milliseconds (default: 500)"),
               Arg("session_id")
                   .long_name("session-id")
                   .value_name("SESSION_ID")
                   .help("Use this session ID instead of generating one (accepts Claude Code UUID)"),
               Arg("pulse_interval")
                   .long_name("pulse-interval")
                   .value_name("PULSE_INTERVAL")
                   .value_type(ValueType::U64)
                   .help("Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds "
                         "with no message")})
        .about("Poll for incoming messages")
        .no_long_about();
}

// target is required even when --reply-to is given. The sender is a second positional, so "send b
// a --deferred" gives target "b" and from "a". No argument is declared for the message text.
void send(Command& parent) {
    Command& cmd = parent.add_subcommand("send");
    cmd.group(group_of("Send", {"target", "from", "reply_to", "deferred"}))
        .args({Arg("target").value_name("TARGET").required(true), Arg("from").value_name("FROM"),
               Arg("reply_to")
                   .long_name("reply-to")
                   .value_name("REPLY_TO")
                   .help("Reply to a sender (formerly standalone reply command)"),
               Arg("deferred")
                   .long_name("deferred")
                   .value_name("DEFERRED")
                   .flag()
                   .help("Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence")})
        .about("Send a message to a target perch (fire-and-forget)")
        .no_long_about()
        .hidden_alias("deliver");
}

// The two positionals match the first two of send, in the same order, but none of its options are
// declared here.
void ring(Command& parent) {
    Command& cmd = parent.add_subcommand("ring");
    cmd.group(group_of("Ring", {"target", "from"}))
        .args({Arg("target").value_name("TARGET").required(true), Arg("from").value_name("FROM")})
        .about("Send a message and wait for reply (alias: ask)")
        .no_long_about()
        .hidden_alias("ask");
}

void list(Command& parent) {
    Command& cmd = parent.add_subcommand("list");
    cmd.group(group_of("List", {"online"}))
        .args({Arg("online").long_name("online").value_name("ONLINE").flag().help("Show only online perches")})
        .about("List active perches")
        .no_long_about();
}

void whoami(Command& parent) {
    Command& cmd = parent.add_subcommand("whoami");
    cmd.about("Identify which active perch belongs to this session").no_long_about();
}

// Neither argument is marked required and no conflict between them is declared, so code acting on
// the result has to decide what neither or both mean.
void stop(Command& parent) {
    Command& cmd = parent.add_subcommand("stop");
    cmd.group(group_of("Stop", {"id", "all"}))
        .args({Arg("id").value_name("ID"), Arg("all").long_name("all").value_name("ALL").flag()})
        .about("Stop a perch or all perches")
        .no_long_about();
}

// Kept parseable for old callers; "send --reply-to" replaced it.
void reply(Command& parent) {
    // Both words are positional: "reply b a" gives sender "b" and my_id "a", whereas send takes
    // the sender being answered after --reply-to.
    Command& cmd = parent.add_subcommand("reply");
    cmd.group(group_of("Reply", {"sender", "my_id"}))
        .args({Arg("sender").value_name("SENDER").required(true), Arg("my_id").value_name("MY_ID")})
        .about("Deprecated: use `send --reply-to` instead")
        .no_long_about()
        .hidden();
}

}  // namespace kiv::grammar
