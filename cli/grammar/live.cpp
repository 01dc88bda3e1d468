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

void start(Command& parent) {
    Command& cmd = parent.add_subcommand("start");
    cmd.group(group_of("Start", {"id", "period"}))
        .args({Arg("id").value_name("ID").required(true),
               Arg("period").long_name("period").value_name("PERIOD").value_type(ValueType::U64)})
        .about("Start a live agent")
        .no_long_about();
}

void stop(Command& parent) {
    Command& cmd = parent.add_subcommand("stop");
    cmd.group(group_of("Stop", {"id", "all"}))
        .args({Arg("id").value_name("ID"), Arg("all").long_name("all").value_name("ALL").flag()})
        .about("Stop a live agent or all live agents")
        .no_long_about();
}

void list(Command& parent) {
    Command& cmd = parent.add_subcommand("list");
    cmd.about("List live agents").no_long_about();
}

void commune(Command& parent) {
    Command& cmd = parent.add_subcommand("commune");
    cmd.group(group_of("Commune", {"self_id"}))
        .args({Arg("self_id").value_name("SELF_ID")})
        .about("Send a communal update (reads message body from stdin)")
        .no_long_about();
}

void pulse_wait(Command& parent) {
    Command& cmd = parent.add_subcommand("pulse-wait");
    cmd.group(group_of("PulseWait", {"seconds"}))
        .args({Arg("seconds").value_name("SECONDS").required(true).value_type(ValueType::U64)})
        .about("Wait for a pulse")
        .no_long_about();
}

void list_psyches(Command& parent) {
    Command& cmd = parent.add_subcommand("list-psyches");
    cmd.about("List psyche processes").no_long_about();
}

// The summary is the rest of the line, word by word, so it needs no quoting.
void context_save(Command& parent) {
    Command& cmd = parent.add_subcommand("context-save");
    cmd.group(group_of("ContextSave", {"self_id", "summary"}))
        .args(
            {Arg("self_id").value_name("SELF_ID").required(true), Arg("summary").value_name("SUMMARY").trailing()})
        .about("Save context for a live agent")
        .no_long_about();
}

void psyche_download(Command& parent) {
    Command& cmd = parent.add_subcommand("psyche-download");
    cmd.group(group_of("PsycheDownload", {"self_id"}))
        .args({Arg("self_id").value_name("SELF_ID")})
        .about("Download psyche state")
        .no_long_about();
}

void clear_psyche(Command& parent) {
    Command& cmd = parent.add_subcommand("clear-psyche");
    cmd.group(group_of("ClearPsyche", {"self_id"}))
        .args({Arg("self_id").value_name("SELF_ID")})
        .about("Clear psyche state")
        .no_long_about();
}

void revive(Command& parent) {
    Command& cmd = parent.add_subcommand("revive");
    cmd.group(group_of("Revive", {"id", "period"}))
        .args({Arg("id").value_name("ID").required(true),
               Arg("period").long_name("period").value_name("PERIOD").value_type(ValueType::U64)})
        .about("Revive a live agent")
        .no_long_about();
}

void boot_spine(Command& parent) {
    Command& cmd = parent.add_subcommand("boot-spine");
    cmd.group(group_of("BootSpine", {"id"}))
        .args({Arg("id").value_name("ID").required(true)})
        .about("Start the Spine supervisor")
        .no_long_about();
}

// The only short option of the grammar: -m.
void signoff(Command& parent) {
    Command& cmd = parent.add_subcommand("signoff");
    cmd.group(group_of("Signoff", {"id", "has_psyche", "message"}))
        .args({Arg("id").value_name("ID").required(true), Arg("has_psyche").value_name("HAS_PSYCHE"),
               Arg("message").long_name("message").short_name('m').value_name("MESSAGE").help(
                   "Optional final commune message bundled with signoff")})
        .about("Graceful signoff with INIT_SIGNOFF")
        .no_long_about();
}

// The notes are the rest of the line, word by word, so they need no quoting.
void amend_signoff(Command& parent) {
    Command& cmd = parent.add_subcommand("amend-signoff");
    cmd.group(group_of("AmendSignoff", {"self_id", "message"}))
        .args(
            {Arg("self_id").value_name("SELF_ID").required(true), Arg("message").value_name("MESSAGE").trailing()})
        .about("Amend Psyche context after signoff with additional notes")
        .no_long_about();
}

}  // namespace under_live
}  // namespace

cmdline::Command& declare_live_subcommands(cmdline::Command& live) {
    live.reserve(0, live.subcommands().size() + 13);
    under_live::start(live);
    under_live::stop(live);
    under_live::list(live);
    under_live::commune(live);
    under_live::pulse_wait(live);
    under_live::list_psyches(live);
    under_live::context_save(live);
    under_live::psyche_download(live);
    under_live::clear_psyche(live);
    under_live::revive(live);
    under_live::boot_spine(live);
    under_live::signoff(live);
    under_live::amend_signoff(live);
    return live;
}

namespace grammar {

// "live" does nothing by itself: a subcommand must follow, and "live" alone shows its help.
void live(Command& parent) {
    Command& cmd = parent.add_subcommand("live");
    cmd.reserve(0, 13).group(group_of("Live", {}));
    declare_live_subcommands(cmd)
        .subcommand_required(true)
        .arg_required_else_help(true)
        .about("Live agent subcommands")
        .no_long_about();
}

}  // namespace grammar
}  // namespace kiv
