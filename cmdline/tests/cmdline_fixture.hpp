#pragma once
// A small command tree of the engine's own, and helpers that turn one parse into one line
// of text, so that a table row can state its whole expected outcome.

#include <cmdline/parse.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cmdline_test {

using cmdline::Arg;
using cmdline::Command;
using cmdline::ValueType;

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

// Takes out every declared argument of `command` with the take-out of its declared type, then
// the chosen subcommand: "quiet=false send: target=bob from=me timeout=500 dry-run=false".
// Absent arguments are left out; trailing lists read "cmd=[a,b]".
inline std::string take_all(const Command& command, cmdline::Matches& matches) {
    std::string out;
    for (const Arg& arg : command.args()) {
        std::optional<std::string> shown;
        if (arg.is_trailing()) {
            if (auto values = matches.remove_many(arg.id())) {
                shown = "[";
                for (std::size_t i = 0; i < values->size(); ++i) *shown += (i == 0 ? "" : ",") + (*values)[i];
                *shown += ']';
            }
        } else {
            switch (arg.get_value_type()) {
                case ValueType::Text: shown = matches.remove_one<std::string>(arg.id()); break;
                case ValueType::Bool:
                    if (auto v = matches.remove_one<bool>(arg.id())) shown = *v ? "true" : "false";
                    break;
                case ValueType::U64:
                    if (auto v = matches.remove_one<std::uint64_t>(arg.id())) shown = std::to_string(*v);
                    break;
                case ValueType::U32:
                    if (auto v = matches.remove_one<std::uint32_t>(arg.id())) shown = std::to_string(*v);
                    break;
                case ValueType::Path:
                    if (auto v = matches.remove_one<std::filesystem::path>(arg.id())) shown = v->string();
                    break;
            }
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
inline std::string outcome(const Command& root, const std::vector<std::string_view>& argv) {
    auto result = cmdline::parse(root, argv);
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

// The error of a parse, or nothing when it succeeded.
inline std::optional<cmdline::Error> parse_error(const Command& root, const std::vector<std::string_view>& argv) {
    auto result = cmdline::parse(root, argv);
    if (auto* error = std::get_if<cmdline::Error>(&result)) return std::move(*error);
    return std::nullopt;
}

}  // namespace cmdline_test
