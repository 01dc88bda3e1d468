// SPDX-License-Identifier: MIT
// The process's own streams and exit, as parse_or_exit uses them by default.

#include <cmdline/console.hpp>
#include <cmdline/process.hpp>
#include <cmdline/terminal.hpp>

#include <cstdio>
#include <cstdlib>

namespace cmdline {

namespace {

std::FILE* file_of(Stream stream) noexcept { return stream == Stream::Out ? stdout : stderr; }

}  // namespace

TextFormat Process::format(Stream stream) const {
    return choose_format(inspect_stream(file_of(stream)), read_terminal_environment());
}

std::error_code Process::write(Stream stream, std::string_view text) { return write_text(file_of(stream), text); }

void Process::exit(int status) { std::exit(status); }

}  // namespace cmdline
