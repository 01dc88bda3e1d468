// "live" and its subcommands, which start, supervise and sign off live agents.

#include "declarations.hpp"

#include <kiv/command_tree.hpp>

namespace kiv {
namespace {
// Kept apart from the top-level commands: "stop", "list" and "signoff" exist at both
// levels with different arguments.
namespace under_live {

using grammar::Arg;
using grammar::Command;
using grammar::group_of;
using grammar::ValueType;

Command start(std::pmr::memory_resource* memory) {
    Command cmd("start", memory);
    cmd.reserve(2, 0)
        .group(group_of("Start", {"id", "period"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("period").long_name("period").value_name("PERIOD").value_type(ValueType::U64))
        .about("Start a live agent")
        .no_long_about();
    return cmd;
}

Command stop(std::pmr::memory_resource* memory) {
    Command cmd("stop", memory);
    cmd.reserve(2, 0)
        .group(group_of("Stop", {"id", "all"}))
        .arg(Arg("id").value_name("ID"))
        .arg(Arg("all").long_name("all").value_name("ALL").flag())
        .about("Stop a live agent or all live agents")
        .no_long_about();
    return cmd;
}

Command list(std::pmr::memory_resource* memory) {
    Command cmd("list", memory);
    cmd.about("List live agents").no_long_about();
    return cmd;
}

Command commune(std::pmr::memory_resource* memory) {
    Command cmd("commune", memory);
    cmd.reserve(1, 0)
        .group(group_of("Commune", {"self_id"}))
        .arg(Arg("self_id").value_name("SELF_ID"))
        .about("Send a communal update (reads message body from stdin)")
        .no_long_about();
    return cmd;
}

Command pulse_wait(std::pmr::memory_resource* memory) {
    Command cmd("pulse-wait", memory);
    cmd.reserve(1, 0)
        .group(group_of("PulseWait", {"seconds"}))
        .arg(Arg("seconds").value_name("SECONDS").required(true).value_type(ValueType::U64))
        .about("Wait for a pulse")
        .no_long_about();
    return cmd;
}

Command list_psyches(std::pmr::memory_resource* memory) {
    Command cmd("list-psyches", memory);
    cmd.about("List psyche processes").no_long_about();
    return cmd;
}

// The summary is the rest of the line, word by word, so it needs no quoting.
Command context_save(std::pmr::memory_resource* memory) {
    Command cmd("context-save", memory);
    cmd.reserve(2, 0)
        .group(group_of("ContextSave", {"self_id", "summary"}))
        .arg(Arg("self_id").value_name("SELF_ID").required(true))
        .arg(Arg("summary").value_name("SUMMARY").trailing())
        .about("Save context for a live agent")
        .no_long_about();
    return cmd;
}

Command psyche_download(std::pmr::memory_resource* memory) {
    Command cmd("psyche-download", memory);
    cmd.reserve(1, 0)
        .group(group_of("PsycheDownload", {"self_id"}))
        .arg(Arg("self_id").value_name("SELF_ID"))
        .about("Download psyche state")
        .no_long_about();
    return cmd;
}

Command clear_psyche(std::pmr::memory_resource* memory) {
    Command cmd("clear-psyche", memory);
    cmd.reserve(1, 0)
        .group(group_of("ClearPsyche", {"self_id"}))
        .arg(Arg("self_id").value_name("SELF_ID"))
        .about("Clear psyche state")
        .no_long_about();
    return cmd;
}

Command revive(std::pmr::memory_resource* memory) {
    Command cmd("revive", memory);
    cmd.reserve(2, 0)
        .group(group_of("Revive", {"id", "period"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("period").long_name("period").value_name("PERIOD").value_type(ValueType::U64))
        .about("Revive a live agent")
        .no_long_about();
    return cmd;
}

Command boot_spine(std::pmr::memory_resource* memory) {
    Command cmd("boot-spine", memory);
    cmd.reserve(1, 0)
        .group(group_of("BootSpine", {"id"}))
        .arg(Arg("id").value_name("ID").required(true))
        .about("Start the Spine supervisor")
        .no_long_about();
    return cmd;
}

// The only short option of the grammar: -m.
Command signoff(std::pmr::memory_resource* memory) {
    Command cmd("signoff", memory);
    cmd.reserve(3, 0)
        .group(group_of("Signoff", {"id", "has_psyche", "message"}))
        .arg(Arg("id").value_name("ID").required(true))
        .arg(Arg("has_psyche").value_name("HAS_PSYCHE"))
        .arg(Arg("message")
                 .long_name("message")
                 .short_name('m')
                 .value_name("MESSAGE")
                 .help("Optional final commune message bundled with signoff"))
        .about("Graceful signoff with INIT_SIGNOFF")
        .no_long_about();
    return cmd;
}

// The notes are the rest of the line, word by word, so they need no quoting.
Command amend_signoff(std::pmr::memory_resource* memory) {
    Command cmd("amend-signoff", memory);
    cmd.reserve(2, 0)
        .group(group_of("AmendSignoff", {"self_id", "message"}))
        .arg(Arg("self_id").value_name("SELF_ID").required(true))
        .arg(Arg("message").value_name("MESSAGE").trailing())
        .about("Amend Psyche context after signoff with additional notes")
        .no_long_about();
    return cmd;
}

}  // namespace under_live
}  // namespace

cmdline::Command& declare_live_subcommands(cmdline::Command& live) {
    std::pmr::memory_resource* memory = live.memory();
    return live.subcommand(under_live::start(memory))
        .subcommand(under_live::stop(memory))
        .subcommand(under_live::list(memory))
        .subcommand(under_live::commune(memory))
        .subcommand(under_live::pulse_wait(memory))
        .subcommand(under_live::list_psyches(memory))
        .subcommand(under_live::context_save(memory))
        .subcommand(under_live::psyche_download(memory))
        .subcommand(under_live::clear_psyche(memory))
        .subcommand(under_live::revive(memory))
        .subcommand(under_live::boot_spine(memory))
        .subcommand(under_live::signoff(memory))
        .subcommand(under_live::amend_signoff(memory));
}

namespace grammar {

// "live" does nothing by itself: a subcommand must follow, and "live" alone shows its help.
Command live(std::pmr::memory_resource* memory) {
    Command cmd("live", memory);
    cmd.reserve(0, 13).group(group_of("Live", {}));
    declare_live_subcommands(cmd)
        .subcommand_required(true)
        .arg_required_else_help(true)
        .about("Live agent subcommands")
        .no_long_about();
    return cmd;
}

}  // namespace grammar
}  // namespace kiv
