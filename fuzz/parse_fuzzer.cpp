// libFuzzer target: the input is an argument vector, its words separated by NUL bytes, the
// first word the program name. Besides crashes, leaks and undefined behaviour (the sanitizers'
// part), it stops on a wrong result:
//   - a success renders to one non-empty line (no line feed, no carriage return) of valid UTF-8;
//   - a success is the command its first word names (by name or alias), and under "live" the
//     subcommand its second word names: nothing else can stand there in a line that parses;
//   - a failure renders to a non-empty text, "error: ..." unless it displays help or version,
//     with status 0 exactly for a help or version display that was asked for;
//   - a failure's text is valid UTF-8, whatever bytes the words held;
//   - the same vector parsed twice, the second time from copies of the words, gives the same
//     result.

#include <test_vectors/outcome.hpp>

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include <cmdline/command.hpp>
#include <cmdline/error.hpp>

#include <cmdline/unicode/utf8.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

namespace unicode = cmdline::unicode;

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

using test_vectors::outcome;

// The variant name of the command called `name` in Set (Commands or LiveCommands).
template <class Set> std::string_view variant_name_of(std::string_view name) {
    std::string_view found;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (void)((std::variant_alternative_t<I, typename Set::variant>::declaration.name == name
                    ? (found = kiv::variant_name<std::variant_alternative_t<I, typename Set::variant>>(), true)
                    : false)
               || ...);
    }
    (std::make_index_sequence<std::variant_size_v<typename Set::variant>>{});
    return found;
}

// How the rendering of a success must begin: "Send", or "Live { command: Start" under live.
std::string expected_start(const std::vector<std::string_view>& words) {
    static const cmdline::Command tree = kiv::build_command();  // built once, never changed
    const cmdline::Command* top = words.size() > 1 ? tree.find_subcommand(words[1]) : nullptr;
    if (top == nullptr) return "(no command: the first word names none)";
    std::string start(variant_name_of<kiv::Commands>(top->name()));
    if (!top->has_subcommands()) return start;
    const cmdline::Command* sub = words.size() > 2 ? top->find_subcommand(words[2]) : nullptr;
    if (sub == nullptr) return "(no subcommand: the second word names none)";
    return start + " { command: " + std::string(variant_name_of<kiv::LiveCommands>(sub->name()));
}

void check_success(const kiv::Cli& cli, const std::vector<std::string_view>& words) {
    const std::string line = cli.command ? kiv::render(*cli.command) : std::string("None");
    if (line.empty()) wrong_result("a success renders to nothing", line);
    if (line.find_first_of("\n\r") != std::string::npos)
        wrong_result("a success renders to more than one line", line);
    if (!unicode::is_valid_utf8(line)) wrong_result("a success renders to invalid UTF-8", line);
    const std::string start = expected_start(words);
    // The variant name is followed by " {" or ends the line (a command without fields).
    if (!line.starts_with(start) || (line.size() > start.size() && line[start.size()] != ' '))
        wrong_result("a success is not the command its words name", "expected " + start + "...\n" + line);
}

void check_failure(const kiv::ParseError& error) {
    using enum cmdline::ErrorKind;
    const std::string text = error.render();
    if (text.empty()) wrong_result("a failure renders to nothing", text);
    if (!unicode::is_valid_utf8(text)) wrong_result("a failure renders to invalid UTF-8", text);
    const cmdline::ErrorKind kind = error.kind();
    const bool asked_for = kind == DisplayHelp || kind == DisplayVersion;
    const bool display = asked_for || kind == DisplayHelpOnMissingArgumentOrSubcommand;
    if (!display && !text.starts_with("error: ")) wrong_result("an error does not begin with 'error: '", text);
    if (error.exit_code() != (asked_for ? 0 : 2)) wrong_result("a failure has the wrong exit status", text);
    if (error.use_stderr() == asked_for) wrong_result("a failure goes to the wrong stream", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> words = split_words(input);

    const kiv::Result<kiv::Cli> first = kiv::Cli::try_parse_args(words);
    if (first)
        check_success(first.value(), words);
    else
        check_failure(first.error());

    const std::vector<std::string> copies(words.begin(), words.end());
    const kiv::Result<kiv::Cli> second = kiv::Cli::try_parse_args(copies);
    const std::string first_outcome = outcome(first);
    const std::string second_outcome = outcome(second);
    if (first.has_value() != second.has_value())
        wrong_result("a second parse disagrees on success", second_outcome);
    if (first && !(first.value() == second.value()))
        wrong_result("a second parse gives another value", second_outcome);
    if (first_outcome != second_outcome)
        wrong_result("a second parse gives another result", first_outcome + "\n---\n" + second_outcome);
    return 0;
}
