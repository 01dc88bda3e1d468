// SPDX-License-Identifier: MIT
// Must not compile: a declaration text from a std::string would dangle once the string goes.
#include <cmdline/arg.hpp>

#include <string>

cmdline::Arg declared(const std::string& id) { return cmdline::Arg(id); }
