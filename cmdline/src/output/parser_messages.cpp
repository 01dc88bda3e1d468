// SPDX-License-Identifier: MIT
// The wording of the parser's failures and the naming of arguments in them.

#include "output/display.hpp"
#include "output/help_text.hpp"
#include "output/suggest.hpp"
#include "parse/parser.hpp"
#include "tree/builtins.hpp"

#include <string>
#include <utility>
#include <vector>

namespace cmdline::parsing {

// Builds the paths, argument names, help and usage that the parser's errors carry, and the errors
// themselves. Each frame knows its command and the frame above it, so paths and inherited globals
// are found by climbing the parents. Parser::failure first looks for the command the line really
// selected, then attaches its usage; display and display_version work on the frame they are given
// and put the requested text in the message.
std::vector<std::string_view> command_path(const Frame& frame) {
    std::vector<std::string_view> path;
    for (const Frame* f = &frame; f != nullptr; f = f->parent) path.push_back(f->command->name());
    return {path.rbegin(), path.rend()};
}

std::vector<std::string_view> path_of(const Frame& frame) {
    std::vector<std::string_view> path = command_path(frame);
    const Frame* root = &frame;
    while (root->parent != nullptr) root = root->parent;
    // The root's declared name is replaced by the name its frame holds for the program. The path
    // has at least one entry, since the frame itself adds one.
    path.front() = root->bin_name;
    return path;
}

std::string describe(const Arg& arg) {
    std::string out;
    if (arg.is_positional()) {
        append_positional(out, arg);
        return out;
    }
    // The long name is preferred and the short one is used just when there is none, so a message
    // shows --tag <TAG> and not -t.
    if (!arg.long_name().empty()) {
        out += "--";
        out += arg.long_name();
    } else {
        out += '-';
        out += arg.short_name();
    }
    append_option_value(out, arg);
    return out;
}

std::string joined(const std::vector<std::string_view>& path) {
    std::string out;
    for (std::string_view name : path) {
        if (!out.empty()) out += ' ';
        out += name;
    }
    return out;
}

std::string in_quotes(std::string_view word) { return "'" + display_word(word) + "'"; }

void suggest_subcommand(Error& error, const Command& command, std::string_view word) {
    std::vector<std::string_view> listed;
    for (const Command& child : command.subcommands())
        if (!child.is_hidden()) listed.push_back(child.name());
    if (const Command* help = builtins::help_command_of(command)) listed.push_back(help->name());
    const std::string_view similar = best_suggestion(word, listed);
    // An empty suggestion means that nothing was close enough, and the error then gets no tip.
    if (!similar.empty())
        error.with_tip("a similar subcommand exists: " + in_quotes(similar), display_word(similar));
}

std::string possible_values_tag(const Arg& arg) {
    std::string out = "[possible values: ";
    bool first = true;
    for (const PossibleValue& value : arg.possible_values()) {
        out += first ? "" : ", ";
        out += value.name;
        first = false;
    }
    return out + "]";
}

std::string help_of(const Frame& frame, std::span<const std::string_view> path, const TextFormat& format) {
    std::vector<const Arg*> inherited;
    for (const Frame* f = frame.parent; f != nullptr; f = f->parent) {
        const auto args = f->command->args();
        // Frames are visited from the nearest upwards and each argument is inserted at the front,
        // so the list has to be read backwards to keep its declared order. With globals a, b on
        // app and c on remote, it grows from c to b, c to a, b, c.
        for (auto arg = args.rbegin(); arg != args.rend(); ++arg)
            if (arg->is_global()) inherited.insert(inherited.begin(), &*arg);
    }
    return render_help(*frame.command, path, format, inherited);
}

std::string usage_of(const Frame& frame, std::span<const std::string_view> path) {
    // Climbs just until one global is found, as the usage needs to know whether there is one, not
    // which. The frame's own arguments are covered by render_usage.
    bool inherited = false;
    for (const Frame* f = frame.parent; f != nullptr && !inherited; f = f->parent)
        for (const Arg& arg : f->command->args()) inherited = inherited || arg.is_global();
    return render_usage(*frame.command, path, inherited);
}

// The command the line selected: the frame's own, or the one chosen below it when a command
// finds a fault once its subcommand has taken the rest of the words (a value from the
// environment, say). The frames below are chained in `below`.
const Frame& selected_frame(const Frame& frame, std::vector<Frame>& below) {
    std::size_t depth = 0;
    for (Matches* m = frame.matches; m != nullptr && m->subcommand_name();
         m = MatchesWriter::subcommand_matches(*m))
        ++depth;
    // The chained frames hold pointers to each other inside this vector. Reserving the counted
    // depth keeps push_back from moving them, which would leave the parent pointers and `at`
    // dangling.
    below.reserve(depth);
    const Frame* at = &frame;
    for (Matches* m = frame.matches; m != nullptr && m->subcommand_name();) {
        const Command* child = at->command->find_subcommand(*m->subcommand_name());
        // A name the tree does not have ends the descent at the last command found.
        if (child == nullptr) break;
        Matches* next = MatchesWriter::subcommand_matches(*m);
        below.push_back(Frame{child, at, {}, next});
        at = &below.back();
        m = next;
    }
    return *at;
}

Error Parser::failure(const Frame& frame, ErrorKind kind, std::string message) const {
    Error error(kind, std::move(message));
    // Must outlive `selected`, which may refer to an element of it.
    std::vector<Frame> below;
    const Frame& selected = selected_frame(frame, below);
    const std::vector<std::string_view> path = path_of(selected);
    error.with_usage(usage_of(selected, path));
    return error;
}

Error Parser::display(const Frame& frame, ErrorKind kind) const {
    const std::vector<std::string_view> path = path_of(frame);
    return std::move(Error(kind, help_of(frame, path, TextFormat{})).with_help_path(path));
}

Error Parser::display_version(const Frame& frame) const {
    const Frame* root = &frame;
    while (root->parent != nullptr) root = root->parent;
    // The name comes from the root frame, but the version from the frame's own command, so a
    // subcommand can report its own.
    return Error(ErrorKind::DisplayVersion,
                 std::string(root->bin_name) + " " + std::string(frame.command->version()) + "\n");
}

}  // namespace cmdline::parsing
