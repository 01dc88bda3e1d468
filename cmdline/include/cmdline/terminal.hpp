// SPDX-License-Identifier: MIT
#pragma once
// Help and errors that suit the terminal showing them: the width to wrap at and whether to
// style. The decisions are pure functions of what is known about the stream and of the
// environment; the queries that find those out are separate, so that the decisions can be
// tested without a terminal.

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>
#include <cmdline/text_format.hpp>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace cmdline {

/// What is known about an output stream.
struct StreamFacts {
    bool is_terminal = false;  ///< whether the stream is a terminal (a console on Windows)
    /// Whether the terminal takes escape sequences: always on POSIX systems; on Windows,
    /// whether the console's virtual-terminal processing is (or could be turned) on.
    bool accepts_styles = false;
    std::optional<std::size_t> columns;  ///< the terminal's own width, when known
};

/// The variables that decide, as found (nothing when unset).
struct TerminalEnvironment {
    std::optional<std::string_view> columns;         ///< COLUMNS
    std::optional<std::string_view> no_color;        ///< NO_COLOR
    std::optional<std::string_view> clicolor_force;  ///< CLICOLOR_FORCE
    std::optional<std::string_view> term;            ///< TERM
};

/// The layout for a stream. The width: on a terminal, COLUMNS when it is a positive number,
/// else the terminal's width, never more than default_text_width; anywhere else,
/// default_text_width. Styling: off when NO_COLOR is set and not empty; on when CLICOLOR_FORCE
/// is set, not empty and not "0"; otherwise on only for a terminal that takes escape sequences
/// and whose TERM is not "dumb".
TextFormat choose_format(const StreamFacts& stream, const TerminalEnvironment& env) noexcept;

// The queries.

/// What the system says about `stream`. Finding the facts of a Windows console turns its
/// virtual-terminal processing on where the console allows it.
StreamFacts inspect_stream(std::FILE* stream);
/// COLUMNS, NO_COLOR, CLICOLOR_FORCE and TERM, as the process environment has them.
TerminalEnvironment read_terminal_environment();

/// The text of a parse failure laid out in `format`: a help display is laid out again from
/// `root`, the tree it was parsed against; other failures are styled as format.styled says.
/// With the default format this is error.render(), byte for byte.
std::string render_for_stream(const Error& error, const Command& root, const TextFormat& format);

}  // namespace cmdline
