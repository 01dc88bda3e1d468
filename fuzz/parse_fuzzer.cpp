// libFuzzer target: the input is an argument vector, its words separated by NUL bytes, the
// first word the program name. Besides crashes, leaks and undefined behaviour (the sanitizers'
// part), it stops on a wrong result:
//   - a success renders to one non-empty line (no line feed, no carriage return);
//   - a failure renders to a non-empty text, "error: ..." unless it displays help or version,
//     with status 0 exactly for a help or version display that was asked for;
//   - a failure's text is valid UTF-8, whatever bytes the words held;
//   - the same vector parsed twice gives the same result.

#include <kiv/cli.hpp>
#include <kiv/render.hpp>

#include <cmdline/error.hpp>

#include <unicode/utf8.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> split_words(std::string_view input) {
    std::vector<std::string_view> words;
    for (;;) {
        const std::size_t nul = input.find('\0');
        words.push_back(input.substr(0, nul));
        if (nul == std::string_view::npos) return words;
        input.remove_prefix(nul + 1);
    }
}

[[noreturn]] void wrong_result(const char* what, std::string_view detail) {
    std::fprintf(stderr, "wrong result: %s\n--- text (%zu bytes) ---\n%.*s\n---\n", what, detail.size(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// The whole observable result: the rendering of a success, or the kind, status and text of a
// failure.
std::string outcome(const kiv::Result<kiv::Cli>& result) {
    if (result) {
        const kiv::Cli& cli = result.value();
        return "ok " + (cli.command ? kiv::render(*cli.command) : std::string("None"));
    }
    const kiv::ParseError& error = result.error();
    return std::string(cmdline::to_string(error.kind())) + " " + std::to_string(error.exit_code()) + " " +
           error.render();
}

void check_success(const kiv::Cli& cli) {
    const std::string line = cli.command ? kiv::render(*cli.command) : std::string("None");
    if (line.empty()) wrong_result("a success renders to nothing", line);
    if (line.find_first_of("\n\r") != std::string::npos) wrong_result("a success renders to more than one line", line);
}

void check_failure(const kiv::ParseError& error) {
    using enum cmdline::ErrorKind;
    const std::string text = error.render();
    if (text.empty()) wrong_result("a failure renders to nothing", text);
    if (!unicode::is_valid_utf8(text)) wrong_result("a failure renders to invalid UTF-8", text);
    const cmdline::ErrorKind kind = error.kind();
    const bool display = kind == DisplayHelp || kind == DisplayVersion || kind == DisplayHelpOnMissingArgumentOrSubcommand;
    if (!display && !text.starts_with("error: ")) wrong_result("an error does not begin with 'error: '", text);
    const bool asked_for = kind == DisplayHelp || kind == DisplayVersion;
    if (error.exit_code() != (asked_for ? 0 : 2)) wrong_result("a failure has the wrong exit status", text);
    if (error.use_stderr() == asked_for) wrong_result("a failure goes to the wrong stream", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> words = split_words(input);

    const kiv::Result<kiv::Cli> first = kiv::Cli::try_parse_args(words);
    if (first) check_success(first.value());
    else check_failure(first.error());

    const kiv::Result<kiv::Cli> second = kiv::Cli::try_parse_args(words);
    if (first.has_value() != second.has_value()) wrong_result("a second parse disagrees on success", outcome(second));
    if (first && !(first.value() == second.value())) wrong_result("a second parse gives another value", outcome(second));
    const std::string first_outcome = outcome(first);
    if (first_outcome != outcome(second)) wrong_result("a second parse gives another result", first_outcome + "\n---\n" + outcome(second));
    return 0;
}
