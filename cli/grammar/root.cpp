// The root "kiv" and its top-level commands, in the order of the model's variants: the order
// help lists them in.

#include "declare.hpp"

#include <kiv/command_tree.hpp>
#include <kiv/version.hpp>

namespace kiv {

cmdline::Command build_command(std::pmr::memory_resource* memory) {
    cmdline::Command root("kiv", memory);
    root.add_group("Cli").multiple(true).required(false);
    root.about("Carrier kiv messaging for Claude Code")
        .no_long_about()
        .version(version)
        .arg_required_else_help(true);
    grammar::declare_all<Commands>(root);
    return root;
}

}  // namespace kiv
