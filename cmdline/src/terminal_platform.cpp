// What the system says about a stream and the environment: POSIX terminals through isatty
// and TIOCGWINSZ, Windows consoles through the console API.

#include <cmdline/terminal.hpp>

#include <cstdlib>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cmdline {

#ifdef _WIN32

StreamFacts inspect_stream(std::FILE* stream) {
    StreamFacts facts;
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || GetConsoleMode(console, &mode) == 0) return facts;
    facts.is_terminal = true;
    // Older consoles print escape sequences as text: style only where the console takes them.
    facts.accepts_styles = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0
                           || SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(console, &info) != 0 && info.srWindow.Right > info.srWindow.Left)
        facts.columns = static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
    return facts;
}

#else

StreamFacts inspect_stream(std::FILE* stream) {
    StreamFacts facts;
    const int fd = fileno(stream);
    if (fd < 0 || isatty(fd) == 0) return facts;
    facts.is_terminal = true;
    facts.accepts_styles = true;
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) facts.columns = size.ws_col;
    return facts;
}

#endif

TerminalEnvironment read_terminal_environment() {
    const auto variable = [](const char* name) -> std::optional<std::string_view> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string_view(value);
    };
    return {variable("COLUMNS"), variable("NO_COLOR"), variable("CLICOLOR_FORCE"), variable("TERM")};
}

}  // namespace cmdline
