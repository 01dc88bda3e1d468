// SPDX-License-Identifier: MIT
// Must not compile: a declaration text from an array on the stack would dangle on return.
#include <cmdline/arg.hpp>

cmdline::Arg declared() {
    char id[] = "id";
    return cmdline::Arg(id);
}
