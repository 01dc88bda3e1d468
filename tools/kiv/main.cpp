// SPDX-License-Identifier: MIT
// kiv: parses its own command line and prints what it understood. A successful parse prints
// the one-line rendering of the command; help and version go to stdout; every other failure
// goes to stderr with status 2.

#include "completion_mode.hpp"
#include "terminal_text.hpp"

#include <cmdline/arguments.hpp>
#include <cmdline/console.hpp>
#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    // On Windows the words come from the UTF-16 command line, which Windows may fail to split.
    const std::vector<std::string> words = cmdline::program_arguments(argc, argv);
#ifdef _WIN32
    if (words.empty()) {
        std::fputs("kiv: cannot read the command line\n", stderr);
        return 2;
    }
#endif
    const std::vector<std::string_view> args(words.begin(), words.end());
    if (const std::optional<int> status = kiv::front_end::serve_completion(args)) return *status;
    kiv::Result<kiv::Cli> parsed = kiv::Cli::try_parse_args(std::span<const std::string_view>(args));

    std::string text;
    std::FILE* stream = stdout;
    int status = 0;
    if (parsed) {
        const kiv::Cli& cli = parsed.value();
        text = cli.command ? kiv::render(*cli.command) : std::string("None");
        text += '\n';
    } else {
        const kiv::ParseError& error = parsed.error();
        status = error.exit_code();
        if (error.use_stderr()) stream = stderr;
        text = kiv::front_end::failure_text(error, stream);
    }
    // A console shows the text as UTF-16 whatever its code page; a pipe or a file takes UTF-8.
    if (const std::error_code cause = cmdline::write_text(stream, text)) {
        const std::string report = std::string("kiv: cannot write to ")
                                   + (stream == stdout ? "standard output" : "standard error") + ": "
                                   + cause.message() + "\n";
        static_cast<void>(cmdline::write_text(stderr, report));
        return status == 0 ? 1 : status;
    }
    return status;
}
