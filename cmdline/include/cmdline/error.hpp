#pragma once
// A parse failure: a kind, a message and, once completed against a command tree, the usage
// of the command it concerns. Help and version requests are failures of their own kinds that
// carry the text to show.

#include <cmdline/text_format.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

class Command;

enum class ErrorKind : std::uint8_t {
    DisplayHelp,                               // -h, --help or the help subcommand
    DisplayVersion,                            // -V, --version
    DisplayHelpOnMissingArgumentOrSubcommand,  // nothing given to a command that wants something
    UnknownArgument,                           // an undeclared option, or a word too many
    InvalidSubcommand,                         // a word that names no subcommand
    InvalidValue,                              // a value that does not convert to its type
    InvalidUtf8,                               // a text value that is not valid UTF-8
    NoValue,                                   // an option with one value given none
    UnexpectedValue,                           // a flag given a value
    ArgumentConflict,                          // an option given more than once
    MissingRequiredArgument,
    MissingSubcommand,
};

std::string_view to_string(ErrorKind kind) noexcept;

class Error {
public:
    Error(ErrorKind kind, std::string message);

    ErrorKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    // "Usage: ..." of the command concerned, once known.
    const std::optional<std::string>& usage() const noexcept { return usage_; }
    const std::vector<std::string>& tips() const noexcept { return tips_; }

    Error& with_usage(std::string usage);
    Error& with_tip(std::string tip);

    // What a terminal shows in colour: the offending word as the message quotes it, and the
    // word a tip suggests as the tip quotes it.
    const std::string& offending() const noexcept { return offending_; }
    Error& with_offending(std::string shown);
    Error& with_tip(std::string tip, std::string suggestion);
    // A help display: the path of the command whose help it shows, program name first, so
    // that the help can be laid out again for the stream that shows it. Empty otherwise.
    const std::vector<std::string>& help_path() const noexcept { return help_path_; }
    Error& with_help_path(std::span<const std::string_view> path);

    // Attaches the usage of the tree's root, so that the report reads like a parser failure.
    Error& complete(const Command& root);

    // The full text a user sees: the help or version text for display kinds, otherwise
    // "error: ...", tips, usage and a pointer to --help.
    std::string render() const;
    // The same laid out for a stream; styled when format.styled (a display keeps its text).
    std::string render(const TextFormat& format) const;
    // 0 for help and version displays that were asked for, 2 otherwise.
    int exit_code() const noexcept;
    bool use_stderr() const noexcept { return exit_code() != 0; }

private:
    ErrorKind kind_;
    std::string message_;
    std::optional<std::string> usage_;
    std::vector<std::string> tips_;
    std::vector<std::string> tip_suggestions_;  // one per tip, empty when it suggests no word
    std::string offending_;
    std::vector<std::string> help_path_;
};

}  // namespace cmdline
