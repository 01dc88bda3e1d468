// SPDX-License-Identifier: MIT
// Parsing: each command takes its words in order (options, positionals, its subcommand) and
// checks, once its words end, what it requires.

#include <cmdline/parse.hpp>

#include "output/error_text.hpp"
#include "parse/parser.hpp"
#include "read/program_name.hpp"
#include "tree/builtins.hpp"
#include "tree/declaration_check.hpp"

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>

namespace cmdline {

namespace parsing {

namespace {

// The place of `child` among the subcommands of `command`, which the typed front end fills by.
std::size_t position_of(const Command& command, const Command* child) noexcept {
    std::size_t position = 0;
    for (const Command& each : command.subcommands()) {
        if (&each == child) return position;
        ++position;
    }
    return unknown_position;
}

}  // namespace

std::optional<Error> ParseRun::parse_command(const Frame& frame) {
    const Command& command = *frame.command;
    Matches& matches = *frame.matches;
    if (command.is_arg_required_else_help() && observer_ == nullptr) {
        const std::size_t left = words_.size() - next_;
        if (left == 0 || (left == 1 && token_kind(words_[next_]) == TokenKind::EndOfOptions))
            return display(frame, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
    }
    MatchesWriter::open(matches, command.args());

    std::size_t positional_index = 0;  // the positional argument the next value goes to
    bool options_ended = false;        // after "--"
    bool trailing_open = false;        // a trailing list has its first value

    while (next_ < words_.size()) {
        const std::size_t start = next_;
        const std::string_view word = words_[next_];
        if (trailing_open || options_ended) {
            if (auto error = positional(frame, nullptr); error && !passed_over(*error, start)) return error;
            continue;
        }
        const TokenKind kind = token_kind(word);
        if (kind == TokenKind::EndOfOptions) {
            options_ended = true;
            ++next_;
            continue;
        }
        if ((kind == TokenKind::Long || kind == TokenKind::Shorts)
            && !is_negative_positional(frame, positional_index, word)) {
            auto error =
                kind == TokenKind::Long ? long_option(frame, read_word(word)) : short_options(frame, word);
            if (error && !passed_over(*error, start)) return error;
            continue;
        }
        if (command.has_subcommands() && positional_index == 0) {
            const Command* builtin = builtins::builtin_subcommand(command, word);
            if (builtin != nullptr && builtins::is_help_command(*builtin)) return help_subcommand(frame);
            if (const Command* child = command.find_subcommand(word)) {
                ++next_;
                Matches child_matches(matches.memory());
                const Frame child_frame{child, &frame, {}, &child_matches};
                if (auto error = parse_command(child_frame)) return error;
                MatchesWriter::set_subcommand(matches, child->name(), position_of(command, child),
                                              std::move(child_matches));
                // The subcommand has taken every remaining word; in a lenient parse it has
                // reported where they end, and nothing is left to check.
                return observer_ == nullptr ? finish(frame) : std::nullopt;
            }
            if (!command.has_positionals()) {
                ErrorContext context = facts(ErrorRule::UnrecognizedSubcommand, {}, word);
                suggest_subcommand(context, command, word);
                return failure(frame, ErrorKind::InvalidSubcommand, std::move(context));
            }
        }
        const Arg* arg = positional_at(command, positional_index);
        if (auto error = positional(frame, arg); error && !passed_over(*error, start)) return error;
        if (arg != nullptr && arg->is_trailing())
            trailing_open = true;
        else if (arg == nullptr || !arg->is_multiple_values())
            ++positional_index;
    }
    if (observer_ != nullptr) {
        // The positional argument a further word would go to, as positional() chooses it.
        const Arg* next = options_ended || trailing_open ? nullptr : positional_at(command, positional_index);
        if (next == nullptr) next = free_positional(command, matches);
        observer_->reached(Cursor{&frame, false, options_ended, trailing_open, positional_index, next, pending_});
        return std::nullopt;
    }
    return finish(frame);
}

bool ParseRun::passed_over(const Error& error, std::size_t start) noexcept {
    if (observer_ == nullptr || error.kind() == ErrorKind::DisplayHelp
        || error.kind() == ErrorKind::DisplayVersion)
        return false;
    next_ = std::max(next_, start + 1);
    return true;
}

std::optional<Error> ParseRun::positional(const Frame& frame, const Arg* arg) {
    const std::string_view word = words_[next_];
    Matches& matches = *frame.matches;
    // After "--" or inside a trailing list, the word goes to the next free positional.
    if (arg == nullptr) arg = free_positional(*frame.command, matches);
    // No positional is left to take the word, so no tip to pass it after "--" could work.
    if (arg == nullptr)
        return failure(frame, ErrorKind::UnknownArgument, facts(ErrorRule::UnexpectedArgument, {}, word));
    ++next_;
    return record(frame, *arg, word, matches);
}

std::optional<Error> ParseRun::record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches,
                                      std::string_view variable) {
    // Only an environment variable gives a flag a word: "true" or "false", or a counter's count.
    const ValueType type = arg.is_flag() && arg.action() != ArgAction::Count ? ValueType::Bool : arg.value_type();
    // The failure is made once the pieces are read: a named optional Error as the result would
    // be cleared, all of it, on every call.
    ValueProblem problem;
    std::string_view refused;
    // Where the word came from: the environment, the default's own text, or the word just read.
    const std::string_view fallback = arg.default_value();
    const MatchValueRecord origin = !variable.empty() ? MatchValueRecord{{}, 0, ValueSource::Environment, 0}
                                    : word.data() == fallback.data()
                                        ? MatchValueRecord{{}, 0, ValueSource::Default, 0}
                                        : from_line();
    const bool read = for_each_piece(word, arg.value_delimiter(), [&](std::string_view piece) {
        std::optional<MatchValueRecord> value =
            arg.is_flag() ? convert_value(type, piece, problem) : read_value(arg, piece, matches, problem);
        if (!value) {
            refused = piece;
            return false;
        }
        value->source = origin.source;
        value->position = origin.position;
        MatchesWriter::record(matches, arg, type, *value);
        return true;
    });
    if (!read) return invalid_value(frame, arg, refused, problem, variable);
    return std::nullopt;
}

// Values given to a global argument of a command are seen by the Matches of every command
// below it that was chosen. The frames above are chained on the stack.
void share_globals(const Frame& frame) {
    const std::optional<std::string_view> chosen = frame.matches->subcommand_name();
    if (!chosen) return;
    const Command* child = frame.command->find_subcommand(*chosen);
    Matches* below = MatchesWriter::subcommand_matches(*frame.matches);
    if (child == nullptr || below == nullptr) return;
    for (const Frame* above = &frame; above != nullptr; above = above->parent)
        for (const Arg& arg : above->command->args())
            if (arg.is_global()) MatchesWriter::copy(*above->matches, *below, arg.id());
    share_globals(Frame{child, &frame, {}, below});
}

}  // namespace parsing

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv) {
    return parse(root, argv, process_environment());
}

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                   const Environment& environment) {
    return parse(root, argv, environment, GlobalValues::Everywhere);
}

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                   const Environment& environment, GlobalValues globals) {
    return parse(root, argv, environment, globals, std::pmr::get_default_resource());
}

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv,
                                   const Environment& environment, GlobalValues globals,
                                   std::pmr::memory_resource* memory) {
#ifndef NDEBUG
    require_sound_declarations(root);  // a faulty tree is a programming error: found in debug builds
#endif
    const std::string name = program_name(root, argv);
    const std::span<const std::string_view> words = argv.empty() ? argv : argv.subspan(1);
    parsing::ParseRun run(words, environment);
    Matches matches(memory);
    const Frame frame{&root, nullptr, name, &matches};
    if (auto error = run.parse_command(frame)) {
        // The parse ends here: the output layer gives the failure its usage, or the help or
        // version asked for, from the tree.
        detail::ErrorWriter::finish(*error, root);
        return std::move(*error);
    }
    if (run.any_global() && globals == GlobalValues::Everywhere) parsing::share_globals(frame);
    return matches;
}

}  // namespace cmdline
