// SPDX-License-Identifier: MIT
#include <test_vectors/outcome.hpp>

#include <kiv/render.hpp>

#include <cmdline/error.hpp>

namespace test_vectors {

// A success starts with "ok" and a failure with its kind, then its exit code, so failures with
// equal text but different status differ; no command gives "ok None".
std::string outcome(const kiv::Result<kiv::Cli>& result) {
    if (result) {
        const kiv::Cli& cli = result.value();
        return "ok " + (cli.command ? kiv::render(*cli.command) : std::string("None"));
    }
    const kiv::ParseError& error = result.error();
    return std::string(cmdline::to_string(error.kind())) + " " + std::to_string(error.exit_code()) + " "
           + error.render();
}

}  // namespace test_vectors
