// The subcommands of "live", in the order of the live variants.

#include "declare.hpp"

#include <kiv/command_tree.hpp>

namespace kiv {

template void grammar::declare_all<LiveCommands>(cmdline::Command& parent);

cmdline::Command& declare_live_subcommands(cmdline::Command& live) {
    grammar::declare_all<LiveCommands>(live);
    return live;
}

}  // namespace kiv
