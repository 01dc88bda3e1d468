// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A program's command line taken in one call from `main`: a completion request answered,
/// help and version shown on stdout with status 0, a failure on stderr with status 2, and
/// otherwise the values.
///
///     int main(int argc, char** argv) {
///         cmdline::Matches matches = cmdline::parse_or_exit(command, argc, argv);
///
/// The typed front end has the same as `Parser::parse_or_exit`. What is shown goes through a
/// Process, whose streams and exit a test replaces.

#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/text_format.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <variant>

namespace cmdline {

/// A standard stream of the program.
enum class Stream : std::uint8_t {
    Out,  ///< standard output: help, version, completion and the program's own output
    Err,  ///< standard error: every failure
};

/// What the calls of this header use of the process: its two standard streams and its exit.
/// This one is the process's own: text laid out for the stream that shows it (choose_format),
/// written with write_text (so that a Windows console shows it right) and std::exit. A test
/// derives its own that records the texts and throws from exit(), so that nothing ends it.
class Process {
public:
    /// The process's own streams and exit.
    Process() = default;
    /// A process holds nothing of its own: copies are alike.
    Process(const Process&) = default;
    /// @copydoc Process(const Process&)
    Process& operator=(const Process&) = default;
    /// @copydoc Process(const Process&)
    Process(Process&&) = default;
    /// @copydoc Process(const Process&)
    Process& operator=(Process&&) = default;
    virtual ~Process() = default;

    /// How text for `stream` is laid out: its width and whether it is styled.
    [[nodiscard]] virtual TextFormat format(Stream stream) const;
    /// Writes all of `text` to `stream`; the cause of a failure (a full disk, a closed pipe),
    /// or no error.
    [[nodiscard]] virtual std::error_code write(Stream stream, std::string_view text);
    /// Ends the program with `status`. An override must not return (a test's throws).
    [[noreturn]] virtual void exit(int status);

    /// Writes `text` to `stream`; when that fails, says so on stderr
    /// ("todo: cannot write to standard output: No space left on device") and gives false.
    /// `program` is the name the message starts with.
    [[nodiscard]] bool print(Stream stream, std::string_view text, std::string_view program);
};

/// Shows what ended a parse against `root` where it belongs (help and version asked for on
/// stdout, every failure on stderr), laid out for that stream, and gives the status to end
/// with: error.exit_code(), or 1 when a help or version text could not be written (a failure
/// keeps its 2). `argv` is the argument vector parsed, which names the program.
[[nodiscard]] int report(const Error& error, const Command& root, std::span<const std::string_view> argv,
                         Process& process);

/// When the completion variable of `root` (completion_variable) is set and not empty in
/// `environment`, serves it from `root`: the script or the answer on stdout, or the error on
/// stderr for a value or a request that is not understood, and gives the status to end with.
/// Nothing when the variable is unset or empty.
[[nodiscard]] std::optional<int> serve_completion(const Command& root, std::span<const std::string_view> argv,
                                                  const Environment& environment, Process& process);

/// Serves a completion request, or parses `argv` against `root` (parse(const Command&,
/// std::span<const std::string_view>, const Environment&)): the values, or, once help,
/// version, the completion or the failure is shown, the status to end with. For a program
/// with more to do before it ends, or run in the process by its tests.
[[nodiscard]] std::variant<Matches, int> parse_or_report(const Command& root,
                                                         std::span<const std::string_view> argv,
                                                         const Environment& environment, Process& process);

/// As parse_or_report, but ends the program through `process` where that gives a status:
/// the values come back only from a command line that gives them.
[[nodiscard]] Matches parse_or_exit(const Command& root, std::span<const std::string_view> argv,
                                    const Environment& environment, Process& process);

/// As parse_or_exit with the arguments of `main`, read as program_arguments reads them (on
/// Windows the UTF-16 command line), the process environment and the process itself.
[[nodiscard]] Matches parse_or_exit(const Command& root, int argc, char** argv);

}  // namespace cmdline
