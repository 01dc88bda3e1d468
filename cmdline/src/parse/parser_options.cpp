// SPDX-License-Identifier: MIT
// Options (long, short, bundled, with attached or separate values; flags that count or come
// in a negatable pair) and the help subcommand.

#include "output/suggest.hpp"
#include "parse/parser.hpp"
#include "parse/values.hpp"
#include "tree/builtins.hpp"

#include <cmdline/unicode/utf8.hpp>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cmdline::parsing {

namespace {

// Whether a positional argument of the command has no value yet, so that the word would be
// taken as one after "--".
bool positional_free(const Command& command, const Matches& matches) {
    for (const Arg& arg : command.args())
        if (arg.is_positional() && !MatchesWriter::contains(matches, arg)) return true;
    return false;
}

// After the help subcommand, a word that repeats the request rather than names a command:
// the help subcommand again, or the help flag alone.
bool asks_for_help(const Frame& frame, std::string_view word) {
    if (word == builtins::help_command_name()) return true;
    const Token token = read_word(word);
    const Arg* arg = nullptr;
    if (token.kind == TokenKind::Long && !token.attached)
        arg = builtins::find_long(*frame.command, token.name);
    else if (token.kind == TokenKind::Shorts && token.name.size() == 1)
        arg = builtins::find_short(*frame.command, token.name.front());
    return arg != nullptr && arg->action() == ArgAction::Help;
}

// The largest count a counter of this type holds.
std::uint64_t count_limit(ValueType type) noexcept {
    return detail::is_integer(type) ? detail::entry_of(type).largest : std::numeric_limits<std::uint64_t>::max();
}

// Whether the word (which looks like an option) names an option of the command, its own or
// a built-in one, by its long name or by its first short letter.
bool names_an_option(const Command& command, const Token& token) {
    if (token.kind == TokenKind::Long)
        return command.find_long(token.name) != nullptr || builtins::find_long(command, token.name) != nullptr;
    const char letter = token.name.front();
    return command.find_short(letter) != nullptr || builtins::find_short(command, letter) != nullptr;
}

// Whether the word, refused as the value of `arg` because it looks like an option, was more
// likely meant as its value: a negative number, or any other value the argument takes, but
// never a word that names one of the command's options (nor "--").
bool meant_as_value(const Command& command, const Arg& arg, std::string_view word) {
    const Token token = read_word(word);
    if (!is_option(token) || names_an_option(command, token)) return false;
    ValueProblem problem;
    return detail::is_negative_number(word) || convert_value(arg.value_type(), word, problem).has_value();
}

}  // namespace

Error ParseRun::unknown_option(const Frame& frame, std::string_view word, std::string_view name,
                               std::size_t position) const {
    ErrorContext context = facts(ErrorRule::UnexpectedArgument, {}, word);
    context.source = ValueSource::CommandLine;
    context.position = position;
    std::vector<std::string_view> longs;
    for (const Frame* f = &frame; f != nullptr; f = f->parent)
        for (const Arg& arg : f->command->args())
            if (!arg.long_name().empty() && (f == &frame || arg.is_global())) longs.push_back(arg.long_name());
    for (const Arg& arg : builtins::args_of(*frame.command)) longs.push_back(arg.long_name());
    const std::string_view similar = name.empty() ? std::string_view{} : best_suggestion(name, longs);
    if (!similar.empty())
        context.tips.push_back(Tip{TipKind::SimilarArgument, "--" + std::string(similar)});
    else if (positional_free(*frame.command, *frame.matches))
        context.tips.push_back(Tip{TipKind::AfterDoubleDash, {}});
    return failure(frame, ErrorKind::UnknownArgument, std::move(context));
}

std::optional<Error> ParseRun::long_option(const Frame& frame, const Token& token) {
    const std::string_view word = token.word;
    const std::string_view name = token.name;
    const std::optional<std::string_view> attached = token.attached;
    const FoundArg found = find_long(frame, name);
    note_named(found.arg);
    if (found.arg == nullptr) return unknown_option(frame, word, name, next_ + 1);
    ++next_;
    const std::string_view spelled = word.substr(0, 2 + name.size());
    if (found.arg->is_flag()) return flag(frame, found, spelled, attached);
    return option_value(frame, found, spelled, attached);
}

std::optional<Error> ParseRun::short_options(const Frame& frame, std::string_view word) {
    ++next_;
    for (std::size_t j = 1; j < word.size(); ++j) {
        const char letter = word[j];
        const FoundArg found = find_short(frame, letter);
        note_named(found.arg);
        if (found.arg == nullptr) {
            const std::size_t length = unicode::decode_utf8(word, j).length;
            --next_;
            return unknown_option(frame, "-" + std::string(word.substr(j, length)), {}, next_ + 1);
        }
        std::string_view rest = word.substr(j + 1);
        if (found.arg->is_flag()) {
            if (rest.starts_with('=')) {
                --next_;
                return flag(frame, found, {}, rest.substr(1));
            }
            if (auto error = flag(frame, found, {}, std::nullopt)) return error;
            continue;
        }
        if (rest.starts_with('='))
            rest.remove_prefix(1);
        else if (rest.empty())
            return option_value(frame, found, {}, std::nullopt);
        return option_value(frame, found, {}, rest);
    }
    return std::nullopt;
}

std::optional<Error> ParseRun::flag(const Frame& frame, const FoundArg& found, std::string_view spelled,
                                    std::optional<std::string_view> attached) {
    const Arg& arg = *found.arg;
    Matches& matches = *found.owner->matches;
    if (attached) {
        return failure(frame, ErrorKind::UnexpectedValue,
                       facts(ErrorRule::UnexpectedValue, found.negated ? std::string(spelled) : argument_name(arg),
                             *attached));
    }
    if (arg.action() == ArgAction::Help) return display(frame, ErrorKind::DisplayHelp);
    if (arg.action() == ArgAction::Version) return display_version(frame);
    if (arg.action() == ArgAction::Count) {
        MatchesWriter::add_one(matches, arg, arg.value_type(), count_limit(arg.value_type()), from_line());
        return std::nullopt;
    }
    if (arg.is_negatable()) {  // the last of the pair wins
        MatchValueRecord value = from_line();
        value.number = found.negated ? 0U : 1U;
        MatchesWriter::replace(matches, arg, ValueType::Bool, value);
        return std::nullopt;
    }
    if (MatchesWriter::contains(matches, arg))
        return failure(frame, ErrorKind::ArgumentConflict, facts(ErrorRule::UsedTwice, argument_name(arg)));
    MatchValueRecord value = from_line();
    value.number = 1;
    MatchesWriter::record(matches, arg, ValueType::Bool, value);
    return std::nullopt;
}

std::optional<Error> ParseRun::option_value(const Frame& frame, const FoundArg& found,
                                            std::string_view /*spelled*/,
                                            std::optional<std::string_view> attached) {
    const Arg& arg = *found.arg;
    Matches& matches = *found.owner->matches;
    // A lenient parse takes the value, so that the word is not read as something else.
    if (arg.action() != ArgAction::Append && MatchesWriter::contains(matches, arg) && observer_ == nullptr)
        return failure(frame, ErrorKind::ArgumentConflict, facts(ErrorRule::UsedTwice, argument_name(arg)));
    std::string_view value;
    if (attached) {
        value = *attached;
    } else if (next_ < words_.size() && is_option_value(frame, arg, words_[next_])) {
        value = words_[next_++];
    } else if (next_ == words_.size() && observer_ != nullptr) {
        pending_ = &arg;  // the words end before its value
        return std::nullopt;
    } else {
        if (next_ < words_.size() && detail::is_negative_number(words_[next_])
            && !names_an_option(*frame.command, read_word(words_[next_]))) {
            // A negative number the option cannot take even attached: a tip to attach it would
            // only be refused next, so the number is reported as the value it was meant as.
            ValueProblem problem;
            if (!read_value(arg, words_[next_], matches, problem)) {
                if (detail::entry_of(arg.value_type()).rule == detail::WordRule::Unsigned && !problem.not_possible
                    && !arg.value_parser())
                    return failure(frame, ErrorKind::InvalidValue,
                                   facts(ErrorRule::NegativeNumber, argument_name(arg), words_[next_]));
                return invalid_value(frame, arg, words_[next_], problem, {});
            }
        }
        // The word after, when it was likely meant as the value: the tip attaches it.
        const bool meant = next_ < words_.size() && meant_as_value(*frame.command, arg, words_[next_]);
        ErrorContext context =
            facts(ErrorRule::NoValue, argument_name(arg), meant ? words_[next_] : std::string_view{});
        if (meant) {
            // The word before is the option as it was written: "--timeout", or a short
            // letter, alone or last in a bundle.
            context.tips.push_back(Tip{TipKind::Attached, token_kind(words_[next_ - 1]) == TokenKind::Long
                                                              ? "--" + std::string(arg.long_name())
                                                              : "-" + std::string(1, arg.short_name())});
        }
        return failure(frame, ErrorKind::NoValue, std::move(context));
    }
    return record(frame, arg, value, matches);
}

std::optional<Error> ParseRun::help_subcommand(const Frame& frame) {
    ++next_;  // "help"
    // Every word names a subcommand of the command named before it, except the words that ask
    // for help again ("help help", "help live -h start"); any other word is refused, so that
    // none is ignored. The frames of the commands named are chained as the parse would chain them.
    std::vector<Frame> named;
    named.reserve(words_.size() - next_ + 1);
    named.push_back(frame);
    for (; next_ < words_.size(); ++next_) {
        const std::string_view word = words_[next_];
        const Command* child = named.back().command->find_subcommand(word);
        if (child == nullptr && asks_for_help(named.back(), word)) continue;
        if (child == nullptr) {
            ErrorContext context = facts(ErrorRule::UnrecognizedSubcommand, {}, word);
            suggest_subcommand(context, *named.back().command, word);
            return failure(named.back(), ErrorKind::InvalidSubcommand, std::move(context));
        }
        named.push_back(Frame{child, &named.back(), {}, nullptr});
    }
    if (observer_ != nullptr) {
        observer_->reached(Cursor{&named.back(), true, false, false, 0, nullptr, nullptr});
        return std::nullopt;
    }
    return display(named.back(), ErrorKind::DisplayHelp);
}

}  // namespace cmdline::parsing
