#pragma once
// The whole observable result of a parse, as one text: the rendering of a success, or the
// kind, status and text of a failure. Two parses agree exactly when their outcomes do.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <string>

namespace kiv_vectors {

inline std::string outcome(const kiv::Result<kiv::Cli>& result) {
    if (result) {
        const kiv::Cli& cli = result.value();
        return "ok " + (cli.command ? kiv::render(*cli.command) : std::string("None"));
    }
    const kiv::ParseError& error = result.error();
    return std::string(cmdline::to_string(error.kind())) + " " + std::to_string(error.exit_code()) + " "
           + error.render();
}

}  // namespace kiv_vectors
