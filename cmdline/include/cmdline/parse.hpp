#pragma once
// Parsing an argument vector against a command tree, and the help and usage texts of a tree.

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>
#include <cmdline/matches.hpp>
#include <cmdline/text_format.hpp>

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cmdline {

// Element 0 of `argv` is the program name and is never parsed; when its last path
// component is valid UTF-8 it names the program in usage and messages.
std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv);

// The help of `command`, named by `path`: the program name, then the names of the commands
// from the root down to `command` itself, e.g. {"kiv", "live", "start"}.
std::string render_help(const Command& command, std::span<const std::string_view> path);
// The same laid out for a stream: wrapped at format.width, headings styled when format.styled.
std::string render_help(const Command& command, std::span<const std::string_view> path, const TextFormat& format);
// "Usage: kiv live start [OPTIONS] <ID>" for the same arguments.
std::string render_usage(const Command& command, std::span<const std::string_view> path);

}  // namespace cmdline
