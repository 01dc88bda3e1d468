#pragma once
// The parser's own pieces, shared by its files: parser.cpp walks the words of each command,
// parser_options.cpp reads options and the help subcommand, parser_messages.cpp words the
// failures.

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/parse.hpp>

#include "matches_writer.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline::parsing {

// The chain of commands from the root to the one being parsed, kept on the stack so that
// a parse allocates nothing for it; names are only collected when a message needs them.
struct Frame {
    const Command* command;
    const Frame* parent;
    std::string_view bin_name;
};

// The name `parse` gives the program for this argument vector (usage lines, messages).
std::string program_name(const Command& root, std::span<const std::string_view> argv);

// The names from the root to the frame's command: the program name first.
std::vector<std::string_view> path_of(const Frame& frame);
// The same with the root command's own name first, as declaration faults name a command.
std::vector<std::string_view> command_path(const Frame& frame);

inline bool looks_like_option(std::string_view word) noexcept { return word.size() > 1 && word.front() == '-'; }

// How an argument is named in messages: --timeout <TIMEOUT>, --deferred, <ID>, [MESSAGE]...
std::string describe(const Arg& arg);
std::string joined(const std::vector<std::string_view>& path);
// The word as shown in a message, in single quotes.
std::string in_quotes(std::string_view word);
// Adds a tip naming the listed subcommand of `command` most like `word` (the built-in "help"
// among them), if one is.
void suggest_subcommand(Error& error, const Command& command, std::string_view word);

class Parser {
public:
    explicit Parser(std::span<const std::string_view> words) : words_(words) {}

    std::optional<Error> parse_command(const Command& command, const Frame& frame, Matches& matches);

private:
    std::optional<Error> long_option(const Frame& frame, Matches& matches);
    std::optional<Error> short_options(const Frame& frame, Matches& matches);
    std::optional<Error> positional(const Frame& frame, const Arg* arg, Matches& matches);
    std::optional<Error> option_value(const Frame& frame, const Arg& arg, std::optional<std::string_view> attached,
                                      Matches& matches);
    std::optional<Error> record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches);
    std::optional<Error> finish(const Frame& frame, Matches& matches);
    Error help_subcommand(const Frame& frame);

    // An error with the usage of the command concerned; help and version displays.
    Error failure(const Frame& frame, ErrorKind kind, std::string message) const;
    Error display(const Frame& frame, ErrorKind kind) const;
    Error display_version(const Frame& frame) const;
    Error unknown_option(const Frame& frame, std::string_view word, std::string_view name,
                         const Matches& matches) const;

    std::span<const std::string_view> words_;
    std::size_t next_ = 0;
};

}  // namespace cmdline::parsing
