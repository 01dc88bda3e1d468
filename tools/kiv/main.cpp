// SPDX-License-Identifier: MIT
// kiv: parses its own command line and prints what it understood. A successful parse prints
// the one-line rendering of the command; help and version go to stdout; every other failure
// goes to stderr with status 2.

#include "completion_mode.hpp"
#include "terminal_text.hpp"

#include <cmdline/console.hpp>
#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "utf16_words.hpp"

#include <memory>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// shellapi.h needs the types windows.h declares first.
#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
// The words of the command line Windows holds in UTF-16, each in UTF-8 with any lone
// surrogate kept (see utf16_words.hpp). The narrow argv of main() went through the ANSI code
// page and lost whatever that cannot show. Empty when the line cannot be split.
std::vector<std::string> command_line_words() {
    struct Free {
        void operator()(wchar_t** words) const { LocalFree(words); }
    };
    int count = 0;
    const std::unique_ptr<wchar_t*, Free> words(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> out;
    if (!words) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(kiv::front_end::utf8_from_utf16(std::wstring_view(words.get()[i])));
    return out;
}
#endif

}  // namespace

#ifdef _WIN32
int main() {
    const std::vector<std::string> words = command_line_words();
    if (words.empty()) {
        std::fputs("kiv: cannot read the command line\n", stderr);
        return 2;
    }
    std::vector<std::string_view> args(words.begin(), words.end());
#else
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv, argv + argc);
#endif
    if (const std::optional<int> status = kiv::front_end::serve_completion(args)) return *status;
    kiv::Result<kiv::Cli> parsed = kiv::Cli::try_parse_args(std::span<const std::string_view>(args));

    std::string text;
    std::FILE* stream = stdout;
    int status = 0;
    if (parsed) {
        const kiv::Cli& cli = parsed.value();
        text = cli.command ? kiv::render(*cli.command) : std::string("None");
        text += '\n';
    } else {
        const kiv::ParseError& error = parsed.error();
        status = error.exit_code();
        if (error.use_stderr()) stream = stderr;
        text = kiv::front_end::failure_text(error, stream);
    }
    // A console shows the text as UTF-16 whatever its code page; a pipe or a file takes UTF-8.
    if (const std::error_code cause = cmdline::write_text(stream, text)) {
        const std::string report = std::string("kiv: cannot write to ")
                                   + (stream == stdout ? "standard output" : "standard error") + ": "
                                   + cause.message() + "\n";
        static_cast<void>(cmdline::write_text(stderr, report));
        return status == 0 ? 1 : status;
    }
    return status;
}
