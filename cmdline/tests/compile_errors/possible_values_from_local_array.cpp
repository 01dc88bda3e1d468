// SPDX-License-Identifier: MIT
// Must not compile: a table of possible values on the stack would be gone before the
// argument that views it.
#include <cmdline/arg.hpp>

cmdline::Arg level() {
    const cmdline::PossibleValue levels[] = {{"low", ""}, {"high", ""}};
    return cmdline::Arg("level").possible_values(levels);
}
