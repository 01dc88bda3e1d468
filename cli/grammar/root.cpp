// The root "kiv" and its 28 top-level commands. The order below is the order help lists
// them in.

#include "declarations.hpp"

#include <kiv/command_tree.hpp>

namespace kiv {

cmdline::Command build_command(std::pmr::memory_resource* memory) {
    cmdline::Command root("kiv", memory);
    root.reserve(0, 28)
        .group(cmdline::ArgGroup("Cli").multiple(true).required(false))
        .about("Carrier kiv messaging for Claude Code")
        .no_long_about()
        .version("1.9.1")
        .arg_required_else_help(true);
    grammar::setup(root);
    grammar::poll(root);
    grammar::send(root);
    grammar::ring(root);
    grammar::list(root);
    grammar::whoami(root);
    grammar::stop(root);
    grammar::cleanup_session(root);
    grammar::zft_setup(root);
    grammar::reboot(root);
    grammar::signoff(root);
    grammar::stash(root);
    grammar::reply(root);
    grammar::session_resume(root);
    grammar::plugin_session_start(root);
    grammar::live(root);
    grammar::new_alarm(root);
    grammar::hook_subagent_start(root);
    grammar::hook_subagent_stop(root);
    grammar::list_working(root);
    grammar::psyche_wrapper(root);
    grammar::spine_wrapper(root);
    grammar::touch_wrapper(root);
    grammar::hook_check(root);
    grammar::hook_idle(root);
    grammar::hook_prompt(root);
    grammar::doctor(root);
    grammar::echo_commune(root);
    return root;
}

}  // namespace kiv
