// The top-level commands from the Matches of the root.

#include "extraction.hpp"

namespace kiv {

Result<Commands> Commands::from_matches(cmdline::Matches& matches) {
    return extraction::extract_set<Commands>(matches);
}

}  // namespace kiv
