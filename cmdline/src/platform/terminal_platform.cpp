// SPDX-License-Identifier: MIT
// What the system says about a stream and the environment. Whether the stream is a terminal
// is cmdline::is_console's answer; only then are its width and its escape sequences looked at:
// POSIX terminals through TIOCGWINSZ, Windows consoles through the console API.

#include <cmdline/console.hpp>
#include <cmdline/terminal.hpp>

#include <cstdlib>

#ifdef _WIN32
#include "platform/windows_api.hpp"
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cmdline {

namespace {

#ifdef _WIN32

void add_console_facts(std::FILE* stream, StreamFacts& facts) {
    const HANDLE console = stream_handle(stream);
    DWORD mode = 0;
    if (console == nullptr || GetConsoleMode(console, &mode) == 0) return;
    // Older consoles print escape sequences as text: style only where the console takes them.
    facts.accepts_styles = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0
                           || SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(console, &info) != 0 && info.srWindow.Right > info.srWindow.Left)
        facts.columns = static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

#else

void add_terminal_facts(std::FILE* stream, StreamFacts& facts) {
    facts.accepts_styles = true;
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) facts.columns = size.ws_col;
}

#endif

}  // namespace

StreamFacts inspect_stream(std::FILE* stream) {
    StreamFacts facts;
    if (!is_console(stream)) return facts;
    facts.is_terminal = true;
#ifdef _WIN32
    add_console_facts(stream, facts);
#else
    add_terminal_facts(stream, facts);
#endif
    return facts;
}

TerminalEnvironment read_terminal_environment() {
    const auto variable = [](const char* name) -> std::optional<std::string_view> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string_view(value);
    };
    return {variable("COLUMNS"), variable("NO_COLOR"), variable("CLICOLOR_FORCE"), variable("TERM")};
}

}  // namespace cmdline
