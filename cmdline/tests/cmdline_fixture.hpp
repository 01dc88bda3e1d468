// SPDX-License-Identifier: MIT
#pragma once
// A small command tree of the engine's own, and helpers that turn one parse into one line
// of text, so that a table row can state its whole expected outcome.

#include <cmdline/complete.hpp>
#include <cmdline/parse.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cmdline_test {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;

// Possible values with and without help.
inline constexpr cmdline::PossibleValue levels[] = {{"low", "Whenever"}, {"normal", ""}, {"high", "First"}};

// tool [-q] <send|exec|secret|queue>
//   send   <TARGET> [FROM=me] -t/--timeout <MS>=500 (u64) -n/--name <NAME> --out <FILE> (path)
//          --dry-run; hidden alias "post"
//   exec   <SLOT> (u32) [CMD]... (trailing) -k/--keep -m <MODE>=fast (short only)
//   secret hidden
//   queue  subcommand required, help when given nothing; -f/--force; list, purge, vacuum (hidden)
inline Command tool_tree() {
    Command send("send");
    send.about("Send a message")
        .hidden_alias("post")
        .arg(Arg("target").value_name("TARGET").required().help("Who receives it"))
        .arg(Arg("from").value_name("FROM").default_value("me").help("Who sends it"))
        .arg(Arg("timeout")
                 .long_name("timeout")
                 .short_name('t')
                 .value_name("MS")
                 .value_type(ValueType::U64)
                 .default_value("500")
                 .help("How long to wait for the receiver to answer, in whole milliseconds"))
        .arg(Arg("name").long_name("name").short_name('n').value_name("NAME").help("A name for the message"))
        .arg(Arg("out")
                 .long_name("out")
                 .value_name("FILE")
                 .value_type(ValueType::Path)
                 .help("Where to write the receipt; the receipt file is created when it is missing and "
                       "replaced when it exists, and its directory must already exist"))
        .arg(Arg("dry-run").long_name("dry-run").flag().help("Only show what would be sent"));

    Command exec("exec");
    exec.about("Run a program in a slot")
        .long_about("Run a program in a slot.\n\nThe slot stays taken until the program ends.")
        .arg(Arg("slot").value_name("SLOT").value_type(ValueType::U32).required().help("Slot to run in"))
        .arg(Arg("cmd").value_name("CMD").trailing().help("Program and its arguments"))
        .arg(Arg("keep").long_name("keep").short_name('k').flag().help("Keep the slot when the program ends"))
        .arg(Arg("mode").short_name('m').value_name("MODE").default_value("fast"));

    Command secret("secret");
    secret.hidden().about("Not for users");

    Command queue("queue");
    queue.about("Manage the queue")
        .subcommand_required()
        .arg_required_else_help()
        .arg(Arg("force").long_name("force").short_name('f').flag().help("Do not ask first"))
        .subcommand(std::move(Command("list").about("List queued messages")))
        .subcommand(std::move(Command("purge").about("Drop every queued message")))
        .subcommand(std::move(Command("vacuum").hidden().about("Compact the queue file")));

    Command root("tool");
    root.about("Moves small things around.")
        .version("1.2.3")
        .arg(Arg("quiet").long_name("quiet").short_name('q').flag().help("Print less"))
        .subcommand(std::move(send))
        .subcommand(std::move(exec))
        .subcommand(std::move(secret))
        .subcommand(std::move(queue));
    return root;
}

// A value as take_all shows it.
template <class T> std::string shown_value(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::filesystem::path>)
        return value.string();
    else if constexpr (std::is_same_v<T, double>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else
        return std::to_string(value);
}

// The values of `id` taken out as T: one, or "[a,b]" for an argument that keeps several.
template <class T> std::optional<std::string> shown_as(cmdline::Matches& matches, const Arg& arg) {
    if (!arg.takes_many()) {
        const std::optional<T> value = matches.remove_one<T>(arg.id());
        return value ? std::optional(shown_value(*value)) : std::nullopt;
    }
    const std::optional<std::vector<T>> values = matches.remove_many<T>(arg.id());
    if (!values) return std::nullopt;
    std::string out = "[";
    for (std::size_t i = 0; i < values->size(); ++i) out += (i == 0 ? "" : ",") + shown_value((*values)[i]);
    return out + "]";
}

// Takes out every declared argument of `command` with the take-out of its declared type, then
// the chosen subcommand: "quiet=false send: target=bob from=me timeout=500 dry-run=false".
// Absent arguments are left out; arguments that keep several values read "cmd=[a,b]".
inline std::string take_all(const Command& command, cmdline::Matches& matches) {
    std::string out;
    for (const Arg& arg : command.args()) {
        std::optional<std::string> shown;
        switch (arg.value_type()) {
            case ValueType::Text: shown = shown_as<std::string>(matches, arg); break;
            case ValueType::Bool: shown = shown_as<bool>(matches, arg); break;
            case ValueType::U64: shown = shown_as<std::uint64_t>(matches, arg); break;
            case ValueType::U32: shown = shown_as<std::uint32_t>(matches, arg); break;
            case ValueType::U16: shown = shown_as<std::uint16_t>(matches, arg); break;
            case ValueType::U8: shown = shown_as<std::uint8_t>(matches, arg); break;
            case ValueType::I64: shown = shown_as<std::int64_t>(matches, arg); break;
            case ValueType::I32: shown = shown_as<std::int32_t>(matches, arg); break;
            case ValueType::I16: shown = shown_as<std::int16_t>(matches, arg); break;
            case ValueType::I8: shown = shown_as<std::int8_t>(matches, arg); break;
            case ValueType::F64: shown = shown_as<double>(matches, arg); break;
            case ValueType::Path: shown = shown_as<std::filesystem::path>(matches, arg); break;
        }
        if (shown) out += " " + std::string(arg.id()) + "=" + *shown;
    }
    if (auto sub = matches.remove_subcommand()) {
        out += " " + std::string(sub->first) + ":";
        const Command* child = command.find_subcommand(sub->first);
        out += child == nullptr ? " <not a subcommand>" : take_all(*child, sub->second);
    }
    return out;
}

inline std::vector<std::string_view> with_program(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> argv{"tool"};
    argv.insert(argv.end(), words.begin(), words.end());
    return argv;
}

// One line per parse: the values taken out, or "<kind>: <message>" followed by " | tip: <tip>"
// for each tip.
inline std::string outcome(const Command& root, const std::vector<std::string_view>& argv,
                           const cmdline::Environment& environment = cmdline::process_environment()) {
    auto result = cmdline::parse(root, argv, environment);
    if (auto* matches = std::get_if<cmdline::Matches>(&result)) {
        std::string values = take_all(root, *matches);
        return values.empty() ? values : values.substr(1);
    }
    const cmdline::Error& error = std::get<cmdline::Error>(result);
    std::string out = std::string(cmdline::to_string(error.kind())) + ": " + error.message();
    for (const std::string& tip : error.tips()) out += " | tip: " + tip;
    return out;
}

// The words as one line, for failure traces.
inline std::string joined(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::string_view word : words) {
        if (!out.empty()) out += ' ';
        out += '[';
        out += word;
        out += ']';
    }
    return out;
}

// "words: a b" or "files: <prefix>|<value>"; the line's last word (empty after a trailing
// blank) is the one under the cursor.
inline std::string completed(const Command& root, std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    const cmdline::Completion completion = cmdline::complete(root, words, words.size() - 1);
    if (completion.files) return "files: " + completion.prefix + "|" + completion.value;
    std::string out = "words:";
    for (const cmdline::Candidate& candidate : completion.candidates) out += " " + candidate.word;
    return out;
}

// The error of a parse, or nothing when it succeeded.
inline std::optional<cmdline::Error> parse_error(const Command& root, const std::vector<std::string_view>& argv) {
    auto result = cmdline::parse(root, argv);
    if (auto* error = std::get_if<cmdline::Error>(&result)) return std::move(*error);
    return std::nullopt;
}

}  // namespace cmdline_test
