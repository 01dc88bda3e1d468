// The root "kiv" and its 28 top-level commands. The order below is the order help lists
// them in.

#include "declarations.hpp"

#include <kiv/command_tree.hpp>

namespace kiv {

cmdline::Command build_command(std::pmr::memory_resource* memory) {
    cmdline::Command root("kiv", memory);
    root.reserve(0, 28)
        .group(cmdline::ArgGroup("Cli").multiple(true).required(false))
        .subcommand(grammar::setup(memory))
        .subcommand(grammar::poll(memory))
        .subcommand(grammar::send(memory))
        .subcommand(grammar::ring(memory))
        .subcommand(grammar::list(memory))
        .subcommand(grammar::whoami(memory))
        .subcommand(grammar::stop(memory))
        .subcommand(grammar::cleanup_session(memory))
        .subcommand(grammar::zft_setup(memory))
        .subcommand(grammar::reboot(memory))
        .subcommand(grammar::signoff(memory))
        .subcommand(grammar::stash(memory))
        .subcommand(grammar::reply(memory))
        .subcommand(grammar::session_resume(memory))
        .subcommand(grammar::plugin_session_start(memory))
        .subcommand(grammar::live(memory))
        .subcommand(grammar::new_alarm(memory))
        .subcommand(grammar::hook_subagent_start(memory))
        .subcommand(grammar::hook_subagent_stop(memory))
        .subcommand(grammar::list_working(memory))
        .subcommand(grammar::psyche_wrapper(memory))
        .subcommand(grammar::spine_wrapper(memory))
        .subcommand(grammar::touch_wrapper(memory))
        .subcommand(grammar::hook_check(memory))
        .subcommand(grammar::hook_idle(memory))
        .subcommand(grammar::hook_prompt(memory))
        .subcommand(grammar::doctor(memory))
        .subcommand(grammar::echo_commune(memory))
        .about("Carrier kiv messaging for Claude Code")
        .no_long_about()
        .version("1.9.1")
        .arg_required_else_help(true);
    return root;
}

}  // namespace kiv
