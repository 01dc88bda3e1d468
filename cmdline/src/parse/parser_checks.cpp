// SPDX-License-Identifier: MIT
// What each command checks once its words are read: required arguments, conflicts,
// requirements and groups, a required subcommand; then the values the command line did not
// give, from the environment or the defaults.

#include "output/suggest.hpp"
#include "parse/parser.hpp"
#include "tree/declaration_check.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cmdline::parsing {

namespace {

// Ids that name no argument of the command are skipped, so the result can be shorter than `ids`;
// the order of `ids` is kept.
std::vector<std::string> names_of(const Command& command, std::span<const std::string_view> ids) {
    std::vector<std::string> out;
    out.reserve(ids.size());
    for (std::string_view id : ids)
        if (const Arg* arg = command.find_arg(id)) out.push_back(argument_name(*arg));
    return out;
}

// `arg` is the argument the message is about and `other` the one it clashes with or needs, so
// swapping them changes what is reported.
ErrorContext between(ErrorRule rule, const Arg& arg, const Arg& other) {
    ErrorContext context;
    context.rule = rule;
    context.argument = argument_name(arg);
    context.others.push_back(argument_name(other));
    return context;
}

}  // namespace

// The first failure ends the checks, so their order decides what is reported: missing arguments,
// then relations and groups, then the subcommand. A parent gets here only after its subcommand has
// been read and finished without error, so a global argument given after the subcommand's name is
// already in its owner's Matches.
std::optional<Error> ParseRun::finish(const Frame& frame) {
    const Command& command = *frame.command;
    const Matches& matches = *frame.matches;
    bool missing = false;
    bool related = false;  // whether an argument declares a relation to another
    for (const Arg& arg : command.args()) {
        related = related || !arg.conflicts_with().empty() || !arg.requires_arg().empty();
        // Fallbacks are not recorded yet, so a value waiting in an environment variable does not
        // satisfy a required argument.
        missing = missing || (arg.is_required() && !MatchesWriter::contains(matches, arg));
    }
    if (missing) {  // the facts are gathered only for a failure: a parse that succeeds pays nothing
        ErrorContext context = facts(ErrorRule::NotProvided);
        for (const Arg& arg : command.args())
            if (arg.is_required() && !MatchesWriter::contains(matches, arg))
                context.others.push_back(argument_name(arg));
        return failure(frame, ErrorKind::MissingRequiredArgument, std::move(context));
    }

    // check_relations covers groups as well, so it must run when either is declared; a command
    // with neither skips the second walk.
    if (related || !command.groups().empty())
        if (auto error = check_relations(frame)) return error;

    if (command.is_subcommand_required() && !matches.subcommand_name()) {
        ErrorContext context = facts(ErrorRule::SubcommandRequired);
        // Hidden subcommands still satisfy the requirement when chosen, but are not offered here.
        for (const Command& child : command.subcommands())
            if (!child.is_hidden()) context.candidates.emplace_back(child.name());
        context.tips.push_back(Tip{TipKind::Subcommands, {}});
        return failure(frame, ErrorKind::MissingSubcommand, std::move(context));
    }
    // This must stay last: recorded any earlier, a default would count as given and could set off
    // conflicts or satisfy a requirement.
    return record_fallbacks(frame);
}

// Only what the command line gave counts: the fallbacks are recorded after.
std::optional<Error> ParseRun::check_relations(const Frame& frame) const {
    const Command& command = *frame.command;
    const Matches& matches = *frame.matches;
    for (const Arg& arg : command.args()) {
        // A relation binds only when the argument declaring it was given: if `a` requires `b`,
        // then `b` alone is accepted. A conflict needs declaring on one side only, since it fails
        // whenever both are present, whatever their order on the line.
        if ((arg.conflicts_with().empty() && arg.requires_arg().empty()) || !MatchesWriter::contains(matches, arg))
            continue;
        const std::string_view conflict = arg.conflicts_with();
        if (!conflict.empty() && matches.contains(conflict))
            if (const Arg* other = command.find_arg(conflict))
                return failure(frame, ErrorKind::ArgumentConflict, between(ErrorRule::UsedWith, arg, *other));
        const std::string_view needed = arg.requires_arg();
        if (!needed.empty() && !matches.contains(needed))
            if (const Arg* other = command.find_arg(needed))
                return failure(frame, ErrorKind::MissingRequiredArgument,
                               between(ErrorRule::Requires, arg, *other));
    }
    for (const ArgGroup& group : command.groups()) {
        // Such a group accepts any number of its members, none included, so there is nothing to
        // check.
        if (group.is_multiple() && !group.is_required()) continue;
        const Arg* first = nullptr;
        bool given = false;
        // Members are visited in the group's order, not the line's. With members a, b, c of an
        // exclusive group and both c and a given, `first` becomes a, and c is reported as used
        // with a.
        for (std::string_view id : group.members()) {
            if (!matches.contains(id)) continue;
            const Arg* arg = command.find_arg(id);
            if (arg == nullptr) continue;
            given = true;
            if (first == nullptr) {
                first = arg;
            } else if (!group.is_multiple()) {
                return failure(frame, ErrorKind::ArgumentConflict, between(ErrorRule::UsedWith, *arg, *first));
            }
        }
        // Together with the loop above, a required group needs at least one member if it is
        // multiple, and exactly one if not.
        if (group.is_required() && !given) {
            ErrorContext context = facts(ErrorRule::OneOfGroupRequired);
            context.others = names_of(command, group.members());
            return failure(frame, ErrorKind::MissingRequiredArgument, std::move(context));
        }
    }
    return std::nullopt;
}

// The value of each argument the command line did not give from its fallback: its
// environment variable, else its default (a flag's is false).
std::optional<Error> ParseRun::record_fallbacks(const Frame& frame) {
    const Command& command = *frame.command;
    Matches& matches = *frame.matches;
    for (const Arg& arg : command.args()) {
        // Noted before the skip below, so that a global argument given on the command line counts
        // too; parse() reads it to decide whether share_globals has to run.
        any_global_ = any_global_ || arg.is_global();
        if (MatchesWriter::contains(matches, arg)) continue;
        if (const std::string_view variable = arg.env(); !variable.empty()) {
            std::optional<std::string> value = environment_.get(variable);
            // An unset variable and an empty one are treated alike: both fall through to the
            // default. A non-empty value that does not convert is returned as an error instead,
            // and the default is not tried.
            if (value && !value->empty()) {
                // `value` dies at the end of this block, so its text is moved into the Matches
                // first and the view recorded from there.
                const std::string_view text = MatchesWriter::own(matches, std::move(*value));
                if (auto error = record(frame, arg, text, matches, variable)) return error;
                continue;
            }
        }
        // A flag gets a plain zero, which is false, or a count of 0 for a counter. Only a
        // negatable flag with a declared default goes on to the branch below, where the default's
        // text is converted like any other value.
        if (arg.is_flag() && !(arg.is_negatable() && arg.has_default())) {
            MatchesWriter::record(matches, arg, arg.value_type(),
                                  MatchValueRecord{{}, 0, ValueSource::Default, 0});
        } else if (arg.has_default()) {
            // A default that does not convert is the programmer's fault, never the user's:
            // checked here, where it is used, so that a parse that uses none pays nothing.
            if (record(frame, arg, arg.default_value(), matches)) throw_default_fault(command_path(frame), arg);
        }
    }
    return std::nullopt;
}

Error ParseRun::invalid_value(const Frame& frame, const Arg& arg, std::string_view word,
                              const ValueProblem& problem, std::string_view variable) const {
    // Invalid UTF-8 is tested first, so it decides the rule even if the other mark is set.
    const ErrorRule rule = problem.invalid_utf8   ? ErrorRule::InvalidUtf8
                           : problem.not_possible ? ErrorRule::NotAPossibleValue
                                                  : ErrorRule::InvalidValue;
    ErrorContext context = facts(rule, argument_name(arg), word);
    if (!variable.empty()) {
        context.source = ValueSource::Environment;
        context.variable = std::string(variable);
    }
    // Returns before the details of the conversion are filled in, so this failure carries no
    // reason, range or possible values.
    if (problem.invalid_utf8) return failure(frame, ErrorKind::InvalidUtf8, std::move(context));
    context.reason = problem.message;
    context.value_type = problem.type;
    context.refusal = problem.why;
    context.range = arg.range();
    if (problem.not_possible) {
        // `names` holds views just for the search below, while the context keeps its own list for
        // the message.
        std::vector<std::string_view> names;
        names.reserve(arg.possible_values().size());
        for (const PossibleValue& value : arg.possible_values()) {
            names.push_back(value.name);
            context.possible_values.emplace_back(value.name);
        }
        const std::string_view similar = best_suggestion(word, names);
        if (!similar.empty()) context.tips.push_back(Tip{TipKind::SimilarValue, std::string(similar)});
    }
    return failure(frame, ErrorKind::InvalidValue, std::move(context));
}

}  // namespace cmdline::parsing
