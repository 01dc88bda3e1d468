// The live commands from the Matches of "live".

#include "extraction.hpp"

namespace kiv {

Result<LiveCommands> LiveCommands::from_matches(cmdline::Matches& matches) {
    return extraction::extract_set<LiveCommands>(matches);
}

}  // namespace kiv
