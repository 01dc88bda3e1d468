// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// Writing a program's text to a standard stream so that the person reading it sees it right.
//
/// The engine's texts (help, errors, and whatever a program renders) are UTF-8. A pipe or a
/// file takes those bytes as they are. A Windows console does not: it reads bytes in its own
/// code page, which is rarely UTF-8, so text for a console goes out as UTF-16 through the
/// console's wide-character output instead, and shows right whatever the code page.

#include <cstdio>
#include <string_view>
#include <system_error>

namespace cmdline {

/// Whether `stream` shows its text to a person: on Windows a console (not a pipe, a file or
/// the pipe of a terminal emulator such as mintty), elsewhere a terminal. This is the one
/// place that tells, for `write_text` and for any code that fits its output to a terminal
/// (its width, its colours).
[[nodiscard]] bool is_console(std::FILE* stream) noexcept;

/// Writes all of `text` (UTF-8) to `stream` and flushes it. To a Windows console: as UTF-16,
/// with "\r\n" line ends, and U+FFFD for each byte that is not valid UTF-8. Otherwise: the
/// bytes through the stream (a Windows text-mode stream writes "\r\n" for "\n"). Returns the
/// cause of a failure (a closed pipe, a full disk), or no error.
[[nodiscard]] std::error_code write_text(std::FILE* stream, std::string_view text);

}  // namespace cmdline
