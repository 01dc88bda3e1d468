// kiv: parses its own command line and prints what it understood. A successful parse prints
// the one-line rendering of the command; help and version go to stdout; every other failure
// goes to stderr with status 2.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes all of `text`; false when the stream cannot take it (a closed pipe, a full disk).
bool write_all(std::FILE* stream, std::string_view text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return false;
    return std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv, argv + argc);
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
        text = error.render();
        status = error.exit_code();
        if (error.use_stderr()) stream = stderr;
    }
    errno = 0;
    if (!write_all(stream, text)) {
        const int cause = errno;
        std::fprintf(stderr, "kiv: cannot write to %s%s%s\n", stream == stdout ? "standard output" : "standard error",
                     cause != 0 ? ": " : "", cause != 0 ? std::strerror(cause) : "");
        return status == 0 ? 1 : status;
    }
    return status;
}
