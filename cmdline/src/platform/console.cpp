// SPDX-License-Identifier: MIT
#include <cmdline/console.hpp>

#include <cerrno>

#ifdef _WIN32
#include "platform/console_text.hpp"
#include "platform/windows_api.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#else
#include <unistd.h>
#endif

namespace cmdline {

namespace {

// errno after a failed call of the C library; an input/output error when it names none.
std::error_code errno_cause() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::error_code write_bytes(std::FILE* stream, std::string_view text) {
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return errno_cause();
    if (std::fflush(stream) != 0) return errno_cause();
    return {};
}

#ifdef _WIN32
// The console behind `stream`, or null when the stream is a pipe, a file or nothing at all.
HANDLE console_handle(std::FILE* stream) noexcept {
    const HANDLE handle = stream_handle(stream);
    DWORD mode = 0;
    return handle != nullptr && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

std::error_code write_console(HANDLE console, std::FILE* stream, std::string_view text) {
    // Whatever earlier writes left in the stream's buffer goes first, in its place.
    errno = 0;
    if (std::fflush(stream) != 0) return errno_cause();
    const std::u16string units = console_units(text);
    constexpr std::size_t most_per_write = 8192;
    std::wstring part;
    for (std::size_t pos = 0; pos < units.size();) {
        const std::u16string_view rest = std::u16string_view(units).substr(pos);
        const std::size_t count = console_part_size(rest, most_per_write);
        part.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(count));
        DWORD written = 0;
        if (!WriteConsoleW(console, part.data(), static_cast<DWORD>(count), &written, nullptr))
            return {static_cast<int>(GetLastError()), std::system_category()};
        if (written == 0) return std::make_error_code(std::errc::io_error);
        pos += written;
    }
    return {};
}
#endif

}  // namespace

bool is_console(std::FILE* stream) noexcept {
#ifdef _WIN32
    return console_handle(stream) != nullptr;
#else
    const int descriptor = fileno(stream);
    return descriptor >= 0 && isatty(descriptor) == 1;
#endif
}

std::error_code write_text(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    if (const HANDLE console = console_handle(stream)) return write_console(console, stream, text);
#endif
    return write_bytes(stream, text);
}

}  // namespace cmdline
