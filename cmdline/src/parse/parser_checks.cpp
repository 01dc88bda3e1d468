// SPDX-License-Identifier: MIT
// What each command checks once its words are read: required arguments, conflicts,
// requirements and groups, a required subcommand; then the values the command line did not
// give, from the environment or the defaults.

#include "output/display.hpp"
#include "output/suggest.hpp"
#include "parse/parser.hpp"
#include "tree/declaration_check.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cmdline::parsing {

namespace {

std::string quoted_names(const Command& command, std::span<const std::string_view> ids) {
    std::string out;
    for (std::string_view id : ids) {
        const Arg* arg = command.find_arg(id);
        if (arg == nullptr) continue;
        out += out.empty() ? "" : ", ";
        out += in_quotes(describe(*arg));
    }
    return out;
}

}  // namespace

std::optional<Error> Parser::finish(const Frame& frame) {
    const Command& command = *frame.command;
    const Matches& matches = *frame.matches;
    std::string missing;
    std::size_t missing_count = 0;
    bool related = false;  // whether an argument declares a relation to another
    for (const Arg& arg : command.args()) {
        related = related || !arg.conflicts_with().empty() || !arg.requires_arg().empty();
        if (!arg.is_required() || matches.contains(arg.id())) continue;
        missing += missing_count++ == 0 ? "" : ", ";
        missing += describe(arg);
    }
    if (missing_count > 0)
        return failure(frame, ErrorKind::MissingRequiredArgument,
                       missing_count == 1 ? "the following required argument was not provided: " + missing
                                          : "the following required arguments were not provided: " + missing);

    if (related || !command.groups().empty())
        if (auto error = check_relations(frame)) return error;

    if (command.is_subcommand_required() && !matches.subcommand_name()) {
        Error error =
            failure(frame, ErrorKind::MissingSubcommand,
                    in_quotes(joined(path_of(frame))) + " requires a subcommand but one was not provided");
        std::string names;
        for (const Command& child : command.subcommands()) {
            if (child.is_hidden()) continue;
            names += names.empty() ? "" : ", ";
            names += child.name();
        }
        error.with_tip("subcommands: " + names);
        return error;
    }
    return fill_in(frame);
}

// Only what the command line gave counts: the environment and defaults are filled in after.
std::optional<Error> Parser::check_relations(const Frame& frame) const {
    const Command& command = *frame.command;
    const Matches& matches = *frame.matches;
    for (const Arg& arg : command.args()) {
        if ((arg.conflicts_with().empty() && arg.requires_arg().empty()) || !matches.contains(arg.id())) continue;
        const std::string_view conflict = arg.conflicts_with();
        if (!conflict.empty() && matches.contains(conflict))
            if (const Arg* other = command.find_arg(conflict))
                return failure(frame, ErrorKind::ArgumentConflict,
                               "the argument " + in_quotes(describe(arg)) + " cannot be used with "
                                   + in_quotes(describe(*other)));
        const std::string_view needed = arg.requires_arg();
        if (!needed.empty() && !matches.contains(needed))
            if (const Arg* other = command.find_arg(needed))
                return failure(
                    frame, ErrorKind::MissingRequiredArgument,
                    "the argument " + in_quotes(describe(arg)) + " requires " + in_quotes(describe(*other)));
    }
    for (const ArgGroup& group : command.groups()) {
        if (group.is_multiple() && !group.is_required()) continue;
        const Arg* first = nullptr;
        bool given = false;
        for (std::string_view id : group.members()) {
            if (!matches.contains(id)) continue;
            const Arg* arg = command.find_arg(id);
            if (arg == nullptr) continue;
            given = true;
            if (first == nullptr) {
                first = arg;
            } else if (!group.is_multiple()) {
                return failure(frame, ErrorKind::ArgumentConflict,
                               "the argument " + in_quotes(describe(*arg)) + " cannot be used with "
                                   + in_quotes(describe(*first)));
            }
        }
        if (group.is_required() && !given)
            return failure(frame, ErrorKind::MissingRequiredArgument,
                           "one of these arguments is required: " + quoted_names(command, group.members()));
    }
    return std::nullopt;
}

std::optional<Error> Parser::fill_in(const Frame& frame) {
    const Command& command = *frame.command;
    Matches& matches = *frame.matches;
    for (const Arg& arg : command.args()) {
        any_global_ = any_global_ || arg.is_global();
        if (matches.contains(arg.id())) continue;
        if (const std::string_view variable = arg.env(); !variable.empty()) {
            std::optional<std::string> value = environment_.get(variable);
            if (value && !value->empty()) {
                const std::string_view text = MatchesWriter::own(matches, std::move(*value));
                if (auto error = record(frame, arg, text, matches, variable)) return error;
                continue;
            }
        }
        if (arg.is_flag() && !(arg.is_negatable() && arg.has_default())) {
            MatchesWriter::record(matches, arg.id(), arg.value_type(), MatchValueRecord{{}, 0});
        } else if (arg.has_default()) {
            // A default that does not convert is the programmer's fault, never the user's:
            // checked here, where it is used, so that a parse that uses none pays nothing.
            if (record(frame, arg, arg.default_value(), matches)) throw_default_fault(command_path(frame), arg);
        }
    }
    return std::nullopt;
}

Error Parser::invalid_value(const Frame& frame, const Arg& arg, std::string_view word, const ValueProblem& problem,
                            std::string_view variable) const {
    const std::string source =
        variable.empty() ? std::string() : " from the environment variable " + std::string(variable);
    if (problem.invalid_utf8)
        return failure(frame, ErrorKind::InvalidUtf8,
                       "invalid UTF-8 was detected in the value" + source + " of " + in_quotes(describe(arg)));
    std::string message = "invalid value " + in_quotes(word) + source + " for " + in_quotes(describe(arg));
    // The reason may quote the word, or come from the program's own parser: escaped like a word.
    message += problem.not_possible ? "\n  " + possible_values_tag(arg) : ": " + display_word(problem.reason);
    Error error = failure(frame, ErrorKind::InvalidValue, std::move(message));
    error.with_offending(display_word(word));
    if (problem.not_possible) {
        std::vector<std::string_view> names;
        for (const PossibleValue& value : arg.possible_values()) names.push_back(value.name);
        const std::string_view similar = best_suggestion(word, names);
        if (!similar.empty())
            error.with_tip("a similar value exists: " + in_quotes(similar), display_word(similar));
    }
    return error;
}

}  // namespace cmdline::parsing
