// SPDX-License-Identifier: MIT
// What a program shows when its command line does not give it its values, and the status it
// ends with: help, version and completion on stdout, every failure on stderr, and a write
// that fails reported rather than lost.

#include <cmdline/arguments.hpp>
#include <cmdline/complete.hpp>
#include <cmdline/parse.hpp>
#include <cmdline/process.hpp>
#include <cmdline/terminal.hpp>

#include "read/program_name.hpp"

#include <string>
#include <utility>

namespace cmdline {

// The one text of Process that is a message; the rest of it is the platform's.
bool Process::print(Stream stream, std::string_view text, std::string_view program) {
    const std::error_code cause = write(stream, text);
    if (!cause) return true;
    const std::string line = std::string(program) + ": cannot write to "
                             + (stream == Stream::Out ? "standard output" : "standard error") + ": "
                             + cause.message() + "\n";
    // Nothing is left to tell when stderr itself fails.
    static_cast<void>(write(Stream::Err, line));
    return false;
}

int report(const Error& error, const Command& root, std::span<const std::string_view> argv, Process& process) {
    const int status = error.exit_code();
    const Stream stream = error.use_stderr() ? Stream::Err : Stream::Out;
    const std::string text = render_for_stream(error, root, process.format(stream));
    if (process.print(stream, text, program_name(root, argv))) return status;
    return status == 0 ? 1 : status;
}

std::optional<int> serve_completion(const Command& root, std::span<const std::string_view> argv,
                                    const Environment& environment, Process& process) {
    const std::optional<std::string> mode = environment.get(completion_variable(root.name()));
    if (!mode || mode->empty()) return std::nullopt;
    const std::variant<std::string, Error> response = completion_response(root, *mode, argv);
    if (const auto* error = std::get_if<Error>(&response)) return report(*error, root, argv, process);
    return process.print(Stream::Out, std::get<std::string>(response), program_name(root, argv)) ? 0 : 1;
}

std::variant<Matches, int> parse_or_report(const Command& root, std::span<const std::string_view> argv,
                                           const Environment& environment, Process& process) {
    if (const std::optional<int> status = serve_completion(root, argv, environment, process)) return *status;
    std::variant<Matches, Error> parsed = parse(root, argv, environment);
    if (const auto* error = std::get_if<Error>(&parsed)) return report(*error, root, argv, process);
    return std::move(std::get<Matches>(parsed));
}

Matches parse_or_exit(const Command& root, std::span<const std::string_view> argv, const Environment& environment,
                      Process& process) {
    std::variant<Matches, int> outcome = parse_or_report(root, argv, environment, process);
    if (const int* status = std::get_if<int>(&outcome)) process.exit(*status);
    return std::move(std::get<Matches>(outcome));
}

Matches parse_or_exit(const Command& root, int argc, char** argv) {
    Process process;
    return parse_or_exit(root, main_arguments(argc, argv), process_environment(), process);
}

}  // namespace cmdline
