// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A parse failure: a kind, a message and, once given it, the usage
/// of the command it concerns. Help and version requests are failures of their own kinds that
/// carry the text to show.

#include <cmdline/text_format.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

class Command;

/// What ended a parse.
enum class ErrorKind : std::uint8_t {
    DisplayHelp,                               ///< -h, --help or the help subcommand
    DisplayVersion,                            ///< -V, --version
    DisplayHelpOnMissingArgumentOrSubcommand,  ///< nothing given to a command that wants something
    UnknownArgument,                           ///< an undeclared option, or a word too many
    InvalidSubcommand,                         ///< a word that names no subcommand
    InvalidValue,                              ///< a value that does not convert to its type
    InvalidUtf8,                               ///< a text value that is not valid UTF-8
    NoValue,                                   ///< an option with one value given none
    UnexpectedValue,                           ///< a flag given a value
    ArgumentConflict,                          ///< an option given more than once
    MissingRequiredArgument,                   ///< a required argument not given
    MissingSubcommand,                         ///< no subcommand given where one is required
};

/// The kind in words, e.g. "invalid value".
[[nodiscard]] std::string_view to_string(ErrorKind kind) noexcept;

/// A failure to show the user: what `parse` returns when the command line does not fit the
/// tree, or what a program makes of its own checks and gives the usage of the tree.
class Error {
public:
    /// A failure of `kind`; `message` is the text after "error: ".
    Error(ErrorKind kind, std::string message);

    /// What ended the parse.
    [[nodiscard]] ErrorKind kind() const noexcept { return kind_; }
    /// The message; for the display kinds, the whole text to show.
    [[nodiscard]] const std::string& message() const noexcept { return message_; }
    /// "Usage: ..." of the command concerned, once known.
    [[nodiscard]] const std::optional<std::string>& usage() const noexcept { return usage_; }
    /// The "tip:" lines, in order.
    [[nodiscard]] const std::vector<std::string>& tips() const noexcept { return tips_; }

    /// Sets the usage line.
    Error& with_usage(std::string usage) &;
    /// @copydoc with_usage(std::string)&
    Error&& with_usage(std::string usage) && { return std::move(with_usage(std::move(usage))); }

    /// Appends a "tip:" line.
    Error& with_tip(std::string tip) &;
    /// @copydoc with_tip(std::string)&
    Error&& with_tip(std::string tip) && { return std::move(with_tip(std::move(tip))); }

    /// What a terminal shows in colour: the offending word as the message quotes it.
    [[nodiscard]] const std::string& offending() const noexcept { return offending_; }
    /// Sets offending().
    Error& with_offending(std::string shown) &;
    /// @copydoc with_offending(std::string)&
    Error&& with_offending(std::string shown) && { return std::move(with_offending(std::move(shown))); }
    /// Appends a "tip:" line whose suggested word, as the tip quotes it, a terminal shows in colour.
    Error& with_tip(std::string tip, std::string suggestion) &;
    /// @copydoc with_tip(std::string, std::string)&
    Error&& with_tip(std::string tip, std::string suggestion) && {
        return std::move(with_tip(std::move(tip), std::move(suggestion)));
    }
    /// For a help display: the path of the command whose help it shows, program name first,
    /// so that the help can be laid out again for the stream that shows it. Empty otherwise.
    [[nodiscard]] const std::vector<std::string>& help_path() const noexcept { return help_path_; }
    /// Sets help_path().
    Error& with_help_path(std::span<const std::string_view> path) &;
    /// @copydoc with_help_path(std::span<const std::string_view>)&
    Error&& with_help_path(std::span<const std::string_view> path) && { return std::move(with_help_path(path)); }

    /// Gives a failure without usage the usage of the tree's root, so that it reads like a
    /// failure of the parser; the program is named after the root command. A failure that
    /// has its usage already (every one `parse` returns) keeps it, with the program name
    /// `parse` gave it; help and version displays are left as they are.
    Error& with_root_usage(const Command& root) &;
    /// @copydoc with_root_usage(const Command&)&
    Error&& with_root_usage(const Command& root) && { return std::move(with_root_usage(root)); }

    /// As with_root_usage(const Command&), but names the program as `parse` does for this argument
    /// vector: after the last path component of `argv[0]`, else after the root command.
    /// Use it for a program's own failures, so that their usage reads as the parser's does.
    Error& with_root_usage(const Command& root, std::span<const std::string_view> argv) &;
    /// @copydoc with_root_usage(const Command&, std::span<const std::string_view>)&
    Error&& with_root_usage(const Command& root, std::span<const std::string_view> argv) && {
        return std::move(with_root_usage(root, argv));
    }

    /// The full text a user sees: the help or version text for display kinds, otherwise
    /// "error: ...", tips, usage and a pointer to --help.
    [[nodiscard]] std::string render() const;
    /// The same laid out for a stream; styled when `format.styled` (a display keeps its text).
    [[nodiscard]] std::string render(const TextFormat& format) const;
    /// 0 for help and version displays that were asked for, 2 otherwise.
    [[nodiscard]] int exit_code() const noexcept;
    /// Whether render() belongs on stderr (every failure) rather than stdout (help and
    /// version that were asked for).
    [[nodiscard]] bool use_stderr() const noexcept { return exit_code() != 0; }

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
