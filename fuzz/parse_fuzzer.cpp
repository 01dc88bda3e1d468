// SPDX-License-Identifier: MIT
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
// A vector whose program name is "todo" is run through the todo example instead (its tree
// uses every kind of argument kiv does not), with a bad and a good value in its environment
// in turn, and must give:
//   - status 0 with one line of valid UTF-8 on standard output, a JSON object of the command
//     its first word names unless help or version was asked for, and nothing on standard
//     error; or status 2 with nothing on standard output and "error: ..." (or the help, for a
//     line of no words) in valid UTF-8 on standard error;
//   - the same result from a second run.

#include <test_vectors/outcome.hpp>

#include <kiv/cli.hpp>
#include <kiv/command_tree.hpp>
#include <kiv/render.hpp>

#include <cmdline/command.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/error.hpp>

#include <todo.hpp>

#include <cmdline/unicode/utf8.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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

struct TodoRun {
    int status;
    std::string out;
    std::string err;
};

TodoRun run_todo(const std::vector<std::string_view>& words, const cmdline::Environment& environment) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = todo::run(words, environment, out, err);
    return {status, out.str(), err.str()};
}

void check_todo(const std::vector<std::string_view>& words, const cmdline::Environment& environment) {
    const TodoRun run = run_todo(words, environment);
    const std::string both = run.out + "\n---\n" + run.err;
    if (!unicode::is_valid_utf8(run.out) || !unicode::is_valid_utf8(run.err))
        wrong_result("todo writes invalid UTF-8", both);
    if (run.status == 0) {
        if (!run.err.empty()) wrong_result("todo succeeds with an error", both);
        const bool json = run.out.starts_with("{\"command\":\"") && run.out.ends_with("}\n")
                          && run.out.find('\n') == run.out.size() - 1;
        if (!json && !run.out.starts_with("todo 1.0.0\n") && run.out.find("Usage: ") == std::string::npos)
            wrong_result("todo succeeds without JSON, help or version", both);
        if (json) {  // the command is a subcommand that one of the words names
            const std::string_view rest = std::string_view(run.out).substr(12);
            const std::string_view name = rest.substr(0, rest.find('"'));
            const bool known = name == "add" || name == "list" || name == "done" || name == "remove";
            if (!known || std::find(words.begin() + 1, words.end(), name) == words.end())
                wrong_result("todo's JSON names a command its words do not", both);
        }
    } else if (run.status == 2) {
        if (!run.out.empty()) wrong_result("todo fails with output", both);
        if (!run.err.starts_with("error: ") && run.err.find("Usage: ") == std::string::npos)
            wrong_result("todo fails without an error", both);
    } else {
        wrong_result("todo ends with a status other than 0 and 2", both);
    }
    const TodoRun again = run_todo(std::vector<std::string_view>(words.begin(), words.end()), environment);
    if (again.status != run.status || again.out != run.out || again.err != run.err)
        wrong_result("todo gives another result the second time", both);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> words = split_words(input);
    if (words.front() == "todo") {
        using Variables = std::vector<std::pair<std::string_view, std::string_view>>;
        const Variables plain = {{"TODO_DB", "\xff.db"}};
        const Variables bad = {{"TODO_COLOR", "sometimes"}, {"TODO_DB", "x"}};
        check_todo(words, cmdline::VariableList(plain));
        check_todo(words, cmdline::VariableList(bad));
        return 0;
    }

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
