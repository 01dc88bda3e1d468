// Parsing: each command takes its words in order (options, positionals, its subcommand) and
// checks, once its words end, what it requires.

#include <cmdline/parse.hpp>

#include "declaration_check.hpp"
#include "display.hpp"
#include "parser.hpp"
#include "program_name.hpp"
#include "values.hpp"

#include <optional>
#include <string>
#include <utility>

namespace cmdline {

namespace parsing {

// Walks the words from next_ on, which all levels share, so a child command resumes where its
// parent stopped. The order of the tests is the grammar: words after "--" or in a trailing list,
// then "--" itself, long options, short options, subcommands, and last positionals. An engaged
// result ends the parse at every level; help displays travel the same way as failures.
std::optional<Error> Parser::parse_command(const Command& command, const Frame& frame, Matches& matches) {
    if (command.is_arg_required_else_help()) {
        // A lone "--" carries no argument, so it counts as nothing given.
        const std::size_t left = words_.size() - next_;
        if (left == 0 || (left == 1 && words_[next_] == "--"))
            return display(frame, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
    }
    MatchesWriter::reserve(matches, command.args().size());

    std::size_t positional_index = 0;  // the next positional argument to fill
    bool options_ended = false;        // after "--"
    bool trailing_open = false;        // a trailing list has its first value

    while (next_ < words_.size()) {
        const std::string_view word = words_[next_];
        // From here on even "-x" or a subcommand's name is a plain value. The null argument tells
        // positional() to choose the receiver itself, since positional_index is no longer kept up.
        if (trailing_open || options_ended) {
            if (auto error = positional(frame, nullptr, matches)) return error;
            continue;
        }
        if (word == "--") {
            options_ended = true;
            ++next_;
            continue;
        }
        // Tested before looks_like_option, which would also match words such as "--name".
        if (word.starts_with("--")) {
            if (auto error = long_option(frame, matches)) return error;
            continue;
        }
        // A lone "-" is too short to look like an option and goes on as an ordinary word.
        if (looks_like_option(word)) {
            if (auto error = short_options(frame, matches)) return error;
            continue;
        }
        // Subcommand names count only before the first positional: once one is filled, the same
        // word is a value.
        if (command.has_subcommands() && positional_index == 0) {
            // A declared "help" subcommand takes precedence over the built-in one.
            if (word == "help" && command.find_subcommand("help") == nullptr) return help_subcommand(frame);
            if (const Command* child = command.find_subcommand(word)) {
                ++next_;
                Matches child_matches;
                // The child's frame points to this one on the stack, which outlives the nested
                // call. Its bin_name stays empty, as parse sets that on the root frame only.
                const Frame child_frame{child, &frame, {}};
                if (auto error = parse_command(*child, child_frame, child_matches)) return error;
                // Attached only once the child has parsed and passed its own finish, and before
                // this command's finish, which looks for the subcommand's name.
                MatchesWriter::set_subcommand(matches, child->name(), std::move(child_matches));
                break;  // the subcommand has taken every remaining word
            }
            // With positionals declared, an unknown word falls through and becomes the first one's
            // value.
            if (!command.has_positionals()) {
                Error error =
                    failure(frame, ErrorKind::InvalidSubcommand, "unrecognized subcommand " + in_quotes(word));
                error.with_offending(display_word(word));
                suggest_subcommand(error, command, word);
                return error;
            }
        }
        const Arg* arg = nullptr;
        std::size_t seen = 0;
        // Only positionals advance seen. With --x, A and B declared and positional_index 1, A is
        // passed over at 0 and B is taken at 1.
        for (const Arg& candidate : command.args()) {
            if (!candidate.is_positional()) continue;
            if (seen++ == positional_index) {
                arg = &candidate;
                break;
            }
        }
        if (auto error = positional(frame, arg, matches)) return error;
        if (arg != nullptr && arg->is_trailing())
            trailing_open = true;
        else
            ++positional_index;
    }
    return finish(frame, matches);
}

// Consumes the word at next_, so the caller must have checked that one is left.
std::optional<Error> Parser::positional(const Frame& frame, const Arg* arg, Matches& matches) {
    const std::string_view word = words_[next_];
    if (arg == nullptr) {
        // After "--" or inside a trailing list, the word goes to the next free positional.
        const Command& command = *frame.command;
        for (const Arg& candidate : command.args()) {
            if (!candidate.is_positional()) continue;
            // A trailing argument takes any number of values, any other only its first. With ID
            // and a trailing MESSAGE, "7 -- a b" gives 7 to ID, then both a and b to MESSAGE.
            if (candidate.is_trailing() || !matches.contains(candidate.id())) {
                arg = &candidate;
                break;
            }
        }
    }
    // No positional is left to take the word, so no tip to pass it after "--" could work.
    if (arg == nullptr)
        return failure(frame, ErrorKind::UnknownArgument, "unexpected argument " + in_quotes(word) + " found")
            .with_offending(display_word(word));
    ++next_;
    return record(frame, *arg, word, matches);
}

std::optional<Error> Parser::record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches) {
    ValueProblem problem;
    const std::optional<MatchValueRecord> value = convert_value(arg.get_value_type(), word, problem);
    if (!value) {
        if (problem.invalid_utf8)
            return failure(frame, ErrorKind::InvalidUtf8,
                           "invalid UTF-8 was detected in the value of " + in_quotes(describe(arg)));
        return failure(frame, ErrorKind::InvalidValue,
                       "invalid value " + in_quotes(word) + " for " + in_quotes(describe(arg)) + ": "
                           + std::string(problem.reason))
            .with_offending(display_word(word));
    }
    MatchesWriter::record(matches, arg.id(), arg.get_value_type(), *value);
    return std::nullopt;
}

// Runs once a command's words are used up. Absent flags and defaults must be recorded last:
// contains() means "given by the user" until then, and both the required check and positional()
// rely on that.
std::optional<Error> Parser::finish(const Frame& frame, Matches& matches) {
    const Command& command = *frame.command;
    std::string missing;
    std::size_t missing_count = 0;
    for (const Arg& arg : command.args()) {
        if (!arg.is_required() || matches.contains(arg.id())) continue;
        // The separator goes before each name but the first, and all missing arguments are
        // gathered into one error.
        missing += missing_count++ == 0 ? "" : ", ";
        missing += describe(arg);
    }
    if (missing_count > 0)
        return failure(frame, ErrorKind::MissingRequiredArgument,
                       missing_count == 1 ? "the following required argument was not provided: " + missing
                                          : "the following required arguments were not provided: " + missing);

    if (command.is_subcommand_required() && !matches.subcommand_name()) {
        Error error =
            failure(frame, ErrorKind::MissingSubcommand,
                    in_quotes(joined(path_of(frame))) + " requires a subcommand but one was not provided");
        std::string names;
        for (const Command& child : command.subcommands()) {
            if (child.is_hidden()) continue;
            // Tests names rather than a position, because hidden subcommands are skipped and the
            // first listed may not be the first declared.
            names += names.empty() ? "" : ", ";
            names += child.name();
        }
        error.with_tip("subcommands: " + names);
        return error;
    }

    for (const Arg& arg : command.args()) {
        if (matches.contains(arg.id())) continue;
        if (arg.is_flag()) {
            // A flag that was not given is recorded as false, with no word behind it.
            MatchesWriter::record(matches, arg.id(), ValueType::Bool, MatchValueRecord{{}, 0});
        } else if (arg.has_default()) {
            // A default that does not convert is the programmer's fault, never the user's:
            // checked here, where it is used, so that a parse that uses none pays nothing.
            ValueProblem problem;
            const std::optional<MatchValueRecord> value =
                convert_value(arg.get_value_type(), arg.get_default(), problem);
            // The dereference below relies on this call not returning.
            if (!value) throw_default_fault(command_path(frame), arg);
            MatchesWriter::record(matches, arg.id(), arg.get_value_type(), *value);
        }
    }
    return std::nullopt;
}

}  // namespace parsing

std::string parsing::program_name(const Command& root, std::span<const std::string_view> argv) {
    return argv.empty() ? std::string(root.name()) : cmdline::program_name(argv.front(), root.name());
}

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv) {
#ifndef NDEBUG
    require_sound_declarations(root);  // a faulty tree is a programming error: found in debug builds
#endif
    // The root frame only views this string, so it has to live until the parse is over.
    const std::string bin_name = parsing::program_name(root, argv);
    // subspan(1) requires at least one element, so an empty argv is passed on as it is.
    const std::span<const std::string_view> words = argv.empty() ? argv : argv.subspan(1);
    parsing::Parser parser(words);
    Matches matches;
    const parsing::Frame frame{&root, nullptr, bin_name};
    // On an error the partly filled matches are dropped; the caller gets one or the other.
    if (auto error = parser.parse_command(root, frame, matches)) return std::move(*error);
    return matches;
}

}  // namespace cmdline
