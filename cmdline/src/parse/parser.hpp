// SPDX-License-Identifier: MIT
#pragma once
// The parser's own pieces, shared by its files: parser.cpp walks the words of each command,
// parser_options.cpp reads options and the help subcommand, parser_checks.cpp makes the
// checks after reading and records the fallbacks (environment and defaults), failures.cpp records the
// facts of a failure (the output layer words them).

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/parse.hpp>

#include "parse/matches_writer.hpp"
#include "parse/values.hpp"
#include "read/word_reading.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline::parsing {

// The names from the root to the frame's command: the program name first.
std::vector<std::string_view> path_of(const Frame& frame);
// The same with the root command's own name first, as declaration faults name a command.
std::vector<std::string_view> command_path(const Frame& frame);

// How an argument is named in messages: --timeout <TIMEOUT>, --deferred, <ID>, [MESSAGE]...
std::string argument_name(const Arg& arg);
// Adds a tip naming the listed subcommand of `command` most like `word` (the built-in "help"
// among them), if one is.
void suggest_subcommand(ErrorContext& context, const Command& command, std::string_view word);

// Where a lenient parse has got to when its words end: the state the parser is in there.
struct Cursor {
    const Frame* frame = nullptr;          // the command reached, and the commands above it
    bool help_request = false;             // after the help subcommand: command names follow
    bool options_ended = false;            // after "--"
    bool trailing_open = false;            // a trailing list has its first value
    std::size_t positional_index = 0;      // the positional words read before "--"
    const Arg* next_positional = nullptr;  // the positional argument a further word goes to
    const Arg* pending = nullptr;          // the option a further word would be the value of
};

// Told where a lenient parse stopped, while the frames and Matches it made are alive.
class CursorObserver {
public:
    // Each option word's argument, as it is met, whether the parse then refuses it or not.
    virtual void named(const Arg& arg) = 0;
    virtual void reached(const Cursor& cursor) = 0;

protected:
    CursorObserver() = default;
    CursorObserver(const CursorObserver&) = default;
    CursorObserver& operator=(const CursorObserver&) = default;
    ~CursorObserver() = default;
};

// One parse of an argument vector: its words, where the values of the environment come from,
// and how far it has read.
class ParseRun {
public:
    ParseRun(std::span<const std::string_view> words, const Environment& environment)
        : words_(words), environment_(environment) {}
    // A lenient parse, for completion: a word the parser refuses is passed over, and where the
    // words end the observer is told the state the parse is in, and nothing is checked. Only
    // a word after which nothing can follow (a help or version request, an unknown
    // subcommand) ends it early, as an error.
    ParseRun(std::span<const std::string_view> words, const Environment& environment, CursorObserver& observer)
        : words_(words), environment_(environment), observer_(&observer) {}

    // Reads the words of frame.command into *frame.matches.
    std::optional<Error> parse_command(const Frame& frame);
    // Whether a command read to its end declares a global argument, whose values are then
    // shared below.
    [[nodiscard]] bool any_global() const noexcept { return any_global_; }

private:
    std::optional<Error> long_option(const Frame& frame, const Token& token);
    std::optional<Error> short_options(const Frame& frame, std::string_view word);
    std::optional<Error> positional(const Frame& frame, const Arg* arg);
    std::optional<Error> option_value(const Frame& frame, const FoundArg& found, std::string_view spelled,
                                      std::optional<std::string_view> attached);
    std::optional<Error> flag(const Frame& frame, const FoundArg& found, std::string_view spelled,
                              std::optional<std::string_view> attached);
    // Records the value(s) of `word` for `arg`, split at its delimiter; `variable` names the
    // environment variable the word comes from, if it does.
    std::optional<Error> record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches,
                                std::string_view variable = {});
    // The origin of a value read from the word before next_: the command line, at its place.
    [[nodiscard]] MatchValueRecord from_line() const noexcept {
        return MatchValueRecord{{}, 0, ValueSource::CommandLine, static_cast<std::uint32_t>(next_)};
    }
    std::optional<Error> finish(const Frame& frame);
    std::optional<Error> check_relations(const Frame& frame) const;
    std::optional<Error> record_fallbacks(const Frame& frame);
    std::optional<Error> help_subcommand(const Frame& frame);
    // Tells the observer of a lenient parse that the option was named.
    void note_named(const Arg* arg) {
        if (observer_ != nullptr && arg != nullptr) observer_->named(*arg);
    }
    // In a lenient parse, whether the error of the word at `start` is passed over, and the
    // next word to read set past it.
    bool passed_over(const Error& error, std::size_t start) noexcept;

    // The facts of a failure that breaks `rule`: the argument concerned (as messages name it)
    // and the word at fault, with its place on the command line when it is one of its words.
    ErrorContext facts(ErrorRule rule, std::string argument = {}, std::string_view word = {}) const;
    // A failure, in the command the line selected; help and version requests. Their texts are
    // written when the parse ends, or when they are shown.
    Error failure(const Frame& frame, ErrorKind kind, ErrorContext context) const;
    Error invalid_value(const Frame& frame, const Arg& arg, std::string_view word, const ValueProblem& problem,
                        std::string_view variable) const;
    Error display(const Frame& frame, ErrorKind kind) const;
    Error display_version(const Frame& frame) const;
    Error unknown_option(const Frame& frame, std::string_view word, std::string_view name,
                         std::size_t position) const;

    std::span<const std::string_view> words_;
    const Environment& environment_;
    CursorObserver* observer_ = nullptr;
    const Arg* pending_ = nullptr;  // in a lenient parse, an option whose value the words end before
    std::size_t next_ = 0;
    bool any_global_ = false;
};

// Gives the values of global arguments to the Matches of the commands chosen below `frame`,
// whose command has been read to its end.
void share_globals(const Frame& frame);

}  // namespace cmdline::parsing
