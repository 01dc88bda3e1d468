// SPDX-License-Identifier: MIT
// The facts of the parser's failures: the command the line selected, the argument, the word
// and where it stands, the candidates for a tip. No text is written here: the output layer
// writes it from these facts.

#include "output/suggest.hpp"
#include "parse/parser.hpp"
#include "tree/builtins.hpp"

#include <string>
#include <utility>
#include <vector>

namespace cmdline::parsing {

std::vector<std::string_view> command_path(const Frame& frame) {
    std::vector<std::string_view> path;
    for (const Frame* f = &frame; f != nullptr; f = f->parent) path.push_back(f->command->name());
    return {path.rbegin(), path.rend()};
}

std::vector<std::string_view> path_of(const Frame& frame) {
    std::vector<std::string_view> path = command_path(frame);
    const Frame* root = &frame;
    while (root->parent != nullptr) root = root->parent;
    path.front() = root->program_name;
    return path;
}

namespace {

// The names from the root to the frame's command, the program name first, as an error keeps them.
std::vector<std::string> names_of(const Frame& frame) {
    std::size_t depth = 0;
    for (const Frame* f = &frame; f != nullptr; f = f->parent) ++depth;
    std::vector<std::string> names(depth);
    for (const Frame* f = &frame; f != nullptr; f = f->parent)
        names[--depth] = f->parent == nullptr ? std::string(f->program_name) : std::string(f->command->name());
    return names;
}

// The command the line selected: the frame's own, or the one chosen below it when a command
// finds a fault once its subcommand has taken the rest of the words (a value from the
// environment, say). The frames below are chained in `below`.
const Frame& selected_frame(const Frame& frame, std::vector<Frame>& below) {
    std::size_t depth = 0;
    for (Matches* m = frame.matches; m != nullptr && m->subcommand_name();
         m = MatchesWriter::subcommand_matches(*m))
        ++depth;
    below.reserve(depth);
    const Frame* at = &frame;
    for (Matches* m = frame.matches; m != nullptr && m->subcommand_name();) {
        const Command* child = at->command->find_subcommand(*m->subcommand_name());
        if (child == nullptr) break;
        Matches* next = MatchesWriter::subcommand_matches(*m);
        below.push_back(Frame{child, at, {}, next});
        at = &below.back();
        m = next;
    }
    return *at;
}

}  // namespace

void suggest_subcommand(ErrorContext& context, const Command& command, std::string_view word) {
    std::vector<std::string_view> listed;
    for (const Command& child : command.subcommands())
        if (!child.is_hidden()) listed.push_back(child.name());
    if (const Command* help = builtins::help_command_of(command)) listed.push_back(help->name());
    const std::string_view similar = best_suggestion(word, listed);
    if (!similar.empty()) context.tips.push_back(Tip{TipKind::SimilarSubcommand, std::string(similar)});
}

ErrorContext ParseRun::facts(ErrorRule rule, std::string argument, std::string_view word) const {
    ErrorContext context;
    context.rule = rule;
    context.argument = std::move(argument);
    context.word = std::string(word);
    // A word of the command line, or a part of one (an attached value): its place in argv.
    for (std::size_t i = 0; i < words_.size() && !word.empty(); ++i) {
        const std::string_view whole = words_[i];
        if (word.data() >= whole.data() && word.data() + word.size() <= whole.data() + whole.size()) {
            context.source = ValueSource::CommandLine;
            context.position = i + 1;
            break;
        }
    }
    return context;
}

Error ParseRun::failure(const Frame& frame, ErrorKind kind, ErrorContext context) const {
    std::vector<Frame> below;
    context.command_path = names_of(selected_frame(frame, below));
    return Error(kind, std::move(context));
}

Error ParseRun::display(const Frame& frame, ErrorKind kind) const {
    ErrorContext context;
    context.rule = ErrorRule::HelpRequested;
    context.command_path = names_of(frame);
    return Error(kind, std::move(context));
}

Error ParseRun::display_version(const Frame& frame) const {
    ErrorContext context;
    context.rule = ErrorRule::VersionRequested;
    context.command_path = names_of(frame);
    return Error(ErrorKind::DisplayVersion, std::move(context));
}

}  // namespace cmdline::parsing
