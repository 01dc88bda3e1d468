// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Parsing an argument vector against a command tree, and the help and usage texts of a tree.
/// This header includes what a parse takes and gives: commands, arguments, the environment,
/// matches and errors, with the declaration check and the text format.

#include <cmdline/check.hpp>
#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/text_format.hpp>

#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// The declarative command-line engine: a tree of Command, Arg and ArgGroup declarations,
/// parse() of an argument vector against it into Matches or an Error, and the help and usage
/// texts of the tree.
namespace cmdline {

/// Parses `argv` against the tree `root`: the values of the arguments, or the failure (a
/// help or version request included) to show the user. Element 0 of `argv` is the program
/// name and is never parsed; when its last path component is valid UTF-8 it names the
/// program in usage and messages, else the root command does. The Matches borrow the words
/// of `argv`. Builds of the library without `NDEBUG` first check the tree's declarations
/// and throw DeclarationError for a faulty one; every build throws it for a default that does
/// not convert to its type, where the parse would use it. Arguments that fall back to an
/// environment variable read it from the process environment.
[[nodiscard]] std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv);
/// As parse(const Command&, std::span<const std::string_view>), with the environment
/// fallbacks read from `environment`.
[[nodiscard]] std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                                 const Environment& environment);

/// As parse(const Command&, std::span<const std::string_view>) with the arguments of `main`,
/// read as main_arguments reads them (on Windows the UTF-16 command line). The Matches borrow
/// words that last as long as the program.
[[nodiscard]] std::variant<Matches, Error> parse(const Command& root, int argc, char** argv);

/// Where the values of a global argument are kept once the parse is done.
enum class GlobalValues {
    /// In the Matches of the command that declares it and of every command chosen below it, so
    /// that a subcommand's Matches hold all its arguments (the default).
    Everywhere,
    /// In the Matches of the command that declares it only, wherever on the command line it was
    /// given: for a caller that takes each value there, as the typed front end does.
    WhereDeclared,
};

/// As parse(const Command&, std::span<const std::string_view>, const Environment&), keeping
/// the values of global arguments as `globals` says.
[[nodiscard]] std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                                 const Environment& environment, GlobalValues globals);
/// The same, the Matches drawing from `memory`, which must outlive them: for a caller that
/// takes every value out at once, as the typed front end does, from a buffer on its stack.
[[nodiscard]] std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                                 const Environment& environment, GlobalValues globals,
                                                 std::pmr::memory_resource* memory);

/// The help of `command`, named by `path`: the program name, then the names of the commands
/// from the root down to `command` itself, e.g. {"app", "remote", "add"}.
[[nodiscard]] std::string render_help(const Command& command, std::span<const std::string_view> path);
/// The same laid out for a stream: wrapped at `format.width`, headings styled when `format.styled`.
[[nodiscard]] std::string render_help(const Command& command, std::span<const std::string_view> path,
                                      const TextFormat& format);
/// "Usage: app remote add [OPTIONS] <NAME>" for the same arguments.
[[nodiscard]] std::string render_usage(const Command& command, std::span<const std::string_view> path);

}  // namespace cmdline
