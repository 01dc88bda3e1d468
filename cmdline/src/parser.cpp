#include <cmdline/parse.hpp>

#include "display.hpp"
#include "suggest.hpp"
#include "values.hpp"

#include <unicode/utf8.hpp>

#include <optional>
#include <string>
#include <vector>

namespace cmdline {

namespace {

// The chain of commands from the root to the one being parsed, kept on the stack so that
// a parse allocates nothing for it; names are only collected when a message needs them.
struct Frame {
    const Command* command;
    const Frame* parent;
    std::string_view bin_name;
};

std::vector<std::string_view> path_of(const Frame& frame) {
    std::vector<std::string_view> path;
    for (const Frame* f = &frame; f != nullptr; f = f->parent)
        path.push_back(f->parent == nullptr ? f->bin_name : f->command->name());
    return {path.rbegin(), path.rend()};
}

bool looks_like_option(std::string_view word) noexcept {
    return word.size() > 1 && word.front() == '-';
}

// How an argument is named in messages: --timeout <TIMEOUT>, --deferred, <ID>, [MESSAGE]...
std::string describe(const Arg& arg) {
    std::string out;
    if (arg.is_positional()) {
        out += arg.is_required() ? '<' : '[';
        out += arg.get_value_name();
        out += arg.is_required() ? '>' : ']';
        if (arg.is_trailing()) out += "...";
        return out;
    }
    if (!arg.get_long_name().empty()) {
        out += "--";
        out += arg.get_long_name();
    } else {
        out += '-';
        out += arg.get_short_name();
    }
    if (!arg.is_flag()) {
        out += " <";
        out += arg.get_value_name();
        out += '>';
    }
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

std::string in_quotes(std::string_view word) {
    return "'" + display_word(word) + "'";
}

std::string_view bin_name_of(std::string_view argv0, std::string_view fallback) {
#ifdef _WIN32
    const std::size_t slash = argv0.find_last_of("/\\");
#else
    const std::size_t slash = argv0.rfind('/');
#endif
    std::string_view name = slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
#ifdef _WIN32
    if (name.size() > 4 && (name.ends_with(".exe") || name.ends_with(".EXE"))) name.remove_suffix(4);
#endif
    if (name.empty() || !unicode::is_valid_utf8(name)) return fallback;
    return name;
}

class Parser {
public:
    explicit Parser(std::span<const std::string_view> words) : words_(words) {}

    std::optional<Error> parse_command(const Command& command, const Frame& frame, Matches& matches);

private:
    std::optional<Error> long_option(const Frame& frame, Matches& matches);
    std::optional<Error> short_options(const Frame& frame, Matches& matches);
    // `after_separator`: "--" was given, so the word is a value whatever its form.
    std::optional<Error> positional(const Frame& frame, const Arg* arg, Matches& matches, bool after_separator);
    std::optional<Error> option_value(const Frame& frame, const Arg& arg, std::optional<std::string_view> attached,
                                      Matches& matches);
    std::optional<Error> record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches);
    std::optional<Error> finish(const Frame& frame, Matches& matches);
    Error help_subcommand(const Frame& frame);

    Error failure(const Frame& frame, ErrorKind kind, std::string message) const {
        Error error(kind, std::move(message));
        const std::vector<std::string_view> path = path_of(frame);
        error.with_usage(render_usage(*frame.command, path));
        return error;
    }
    Error display(const Frame& frame, ErrorKind kind) const {
        const std::vector<std::string_view> path = path_of(frame);
        return Error(kind, render_help(*frame.command, path));
    }
    Error display_version(const Frame& frame) const {
        const Frame* root = &frame;
        while (root->parent != nullptr) root = root->parent;
        return Error(ErrorKind::DisplayVersion,
                     std::string(root->bin_name) + " " + std::string(frame.command->get_version()) + "\n");
    }
    Error unknown_option(const Frame& frame, std::string_view word, std::string_view name) const;

    std::span<const std::string_view> words_;
    std::size_t next_ = 0;
};

std::optional<Error> Parser::parse_command(const Command& command, const Frame& frame, Matches& matches) {
    if (command.is_arg_required_else_help()) {
        const std::size_t left = words_.size() - next_;
        if (left == 0 || (left == 1 && words_[next_] == "--"))
            return display(frame, ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand);
    }
    matches.reserve(command.args().size());

    std::size_t positional_index = 0;  // the next positional argument to fill
    bool options_ended = false;        // after "--"
    bool trailing_open = false;        // a trailing list has its first value

    while (next_ < words_.size()) {
        const std::string_view word = words_[next_];
        if (trailing_open || options_ended) {
            if (auto error = positional(frame, nullptr, matches, options_ended)) return error;
            continue;
        }
        if (word == "--") {
            options_ended = true;
            ++next_;
            continue;
        }
        if (word.starts_with("--")) {
            if (auto error = long_option(frame, matches)) return error;
            continue;
        }
        if (looks_like_option(word)) {
            if (auto error = short_options(frame, matches)) return error;
            continue;
        }
        if (command.has_subcommands() && positional_index == 0) {
            if (word == "help" && command.find_subcommand("help") == nullptr) return help_subcommand(frame);
            if (const Command* child = command.find_subcommand(word)) {
                ++next_;
                Matches child_matches;
                const Frame child_frame{child, &frame, {}};
                if (auto error = parse_command(*child, child_frame, child_matches)) return error;
                matches.set_subcommand(child->name(), std::move(child_matches));
                break;  // the subcommand has taken every remaining word
            }
            if (!command.has_positionals()) {
                Error error = failure(frame, ErrorKind::InvalidSubcommand, "unrecognized subcommand " + in_quotes(word));
                std::vector<std::string_view> visible;
                for (const Command& child : command.subcommands())
                    if (!child.is_hidden()) visible.push_back(child.name());
                const std::string_view similar = best_suggestion(word, visible);
                if (!similar.empty()) error.with_tip("a similar subcommand exists: " + in_quotes(similar));
                return error;
            }
        }
        const Arg* arg = nullptr;
        std::size_t seen = 0;
        for (const Arg& candidate : command.args()) {
            if (!candidate.is_positional()) continue;
            if (seen++ == positional_index) {
                arg = &candidate;
                break;
            }
        }
        if (auto error = positional(frame, arg, matches, false)) return error;
        if (arg != nullptr && arg->is_trailing()) trailing_open = true;
        else ++positional_index;
    }
    return finish(frame, matches);
}

std::optional<Error> Parser::positional(const Frame& frame, const Arg* arg, Matches& matches, bool after_separator) {
    const std::string_view word = words_[next_];
    if (arg == nullptr) {
        // After "--" or inside a trailing list, the word goes to the next free positional.
        const Command& command = *frame.command;
        for (const Arg& candidate : command.args()) {
            if (!candidate.is_positional()) continue;
            if (candidate.is_trailing() || !matches.contains(candidate.id())) {
                arg = &candidate;
                break;
            }
        }
    }
    if (arg == nullptr) {
        Error error = failure(frame, ErrorKind::UnknownArgument, "unexpected argument " + in_quotes(word) + " found");
        if (looks_like_option(word) && !after_separator)
            error.with_tip("to pass " + in_quotes(word) + " as a value, use '-- " + display_word(word) + "'");
        return error;
    }
    ++next_;
    return record(frame, *arg, word, matches);
}

std::optional<Error> Parser::record(const Frame& frame, const Arg& arg, std::string_view word, Matches& matches) {
    ValueProblem problem;
    const std::optional<Matches::Value> value = convert_value(arg.get_value_type(), word, problem);
    if (!value) {
        if (problem.invalid_utf8)
            return failure(frame, ErrorKind::InvalidUtf8, "invalid UTF-8 was detected in the value of " + in_quotes(describe(arg)));
        return failure(frame, ErrorKind::InvalidValue,
                       "invalid value " + in_quotes(word) + " for " + in_quotes(describe(arg)) + ": " + std::string(problem.reason));
    }
    matches.record(arg.id(), arg.get_value_type(), *value);
    return std::nullopt;
}

Error Parser::unknown_option(const Frame& frame, std::string_view word, std::string_view name) const {
    Error error = failure(frame, ErrorKind::UnknownArgument, "unexpected argument " + in_quotes(word) + " found");
    std::vector<std::string_view> longs;
    for (const Arg& arg : frame.command->args())
        if (!arg.get_long_name().empty()) longs.push_back(arg.get_long_name());
    longs.push_back("help");
    if (!frame.command->get_version().empty()) longs.push_back("version");
    const std::string_view similar = name.empty() ? std::string_view{} : best_suggestion(name, longs);
    if (!similar.empty()) error.with_tip("a similar argument exists: '--" + std::string(similar) + "'");
    else error.with_tip("to pass " + in_quotes(word) + " as a value, use '-- " + display_word(word) + "'");
    return error;
}

std::optional<Error> Parser::long_option(const Frame& frame, Matches& matches) {
    const Command& command = *frame.command;
    const std::string_view word = words_[next_];
    std::string_view name = word.substr(2);
    std::optional<std::string_view> attached;
    if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
        attached = name.substr(eq + 1);
        name = name.substr(0, eq);
    }
    const Arg* arg = name.empty() ? nullptr : command.find_long(name);
    if (arg == nullptr) {
        const bool builtin = name == "help" || (name == "version" && !command.get_version().empty());
        if (builtin && attached)
            return failure(frame, ErrorKind::UnexpectedValue,
                           "unexpected value " + in_quotes(*attached) + " for '--" + std::string(name) +
                               "' found; no more were expected");
        if (name == "help") return display(frame, ErrorKind::DisplayHelp);
        if (builtin) return display_version(frame);
        return unknown_option(frame, word, name);
    }
    ++next_;
    return option_value(frame, *arg, attached, matches);
}

std::optional<Error> Parser::short_options(const Frame& frame, Matches& matches) {
    const Command& command = *frame.command;
    const std::string_view word = words_[next_];
    ++next_;
    for (std::size_t j = 1; j < word.size(); ++j) {
        const char letter = word[j];
        const Arg* arg = command.find_short(letter);
        if (arg == nullptr) {
            const bool builtin = letter == 'h' || (letter == 'V' && !command.get_version().empty());
            if (builtin && word.substr(j + 1).starts_with('=')) {
                --next_;
                return failure(frame, ErrorKind::UnexpectedValue,
                               "unexpected value " + in_quotes(word.substr(j + 2)) + " for '" +
                                   (letter == 'h' ? "--help" : "--version") + "' found; no more were expected");
            }
            if (letter == 'h') return display(frame, ErrorKind::DisplayHelp);
            if (builtin) return display_version(frame);
            const std::size_t length = unicode::decode_utf8(word, j).length;
            --next_;
            return unknown_option(frame, "-" + std::string(word.substr(j, length)), {});
        }
        std::string_view rest = word.substr(j + 1);
        if (arg->is_flag()) {
            if (rest.starts_with('=')) {
                --next_;
                return failure(frame, ErrorKind::UnexpectedValue,
                               "unexpected value " + in_quotes(rest.substr(1)) + " for " + in_quotes(describe(*arg)) +
                                   " found; no more were expected");
            }
            if (auto error = option_value(frame, *arg, std::nullopt, matches)) return error;
            continue;
        }
        if (rest.starts_with('=')) rest.remove_prefix(1);
        else if (rest.empty()) return option_value(frame, *arg, std::nullopt, matches);
        return option_value(frame, *arg, rest, matches);
    }
    return std::nullopt;
}

std::optional<Error> Parser::option_value(const Frame& frame, const Arg& arg, std::optional<std::string_view> attached,
                                          Matches& matches) {
    if (matches.contains(arg.id()))
        return failure(frame, ErrorKind::ArgumentConflict,
                       "the argument " + in_quotes(describe(arg)) + " cannot be used multiple times");
    if (arg.is_flag()) {
        if (attached)
            return failure(frame, ErrorKind::UnexpectedValue,
                           "unexpected value " + in_quotes(*attached) + " for " + in_quotes(describe(arg)) +
                               " found; no more were expected");
        matches.record(arg.id(), ValueType::Bool, Matches::Value{{}, 1});
        return std::nullopt;
    }
    std::string_view value;
    if (attached) {
        value = *attached;
    } else if (next_ < words_.size() && !looks_like_option(words_[next_])) {
        value = words_[next_++];
    } else {
        return failure(frame, ErrorKind::NoValue,
                       "a value is required for " + in_quotes(describe(arg)) + " but none was supplied");
    }
    return record(frame, arg, value, matches);
}

std::optional<Error> Parser::finish(const Frame& frame, Matches& matches) {
    const Command& command = *frame.command;
    std::string missing;
    std::size_t missing_count = 0;
    for (const Arg& arg : command.args()) {
        if (!arg.is_required() || matches.contains(arg.id())) continue;
        missing += missing_count++ == 0 ? "" : ", ";
        missing += describe(arg);
    }
    if (missing_count > 0)
        return failure(frame, ErrorKind::MissingRequiredArgument,
                       missing_count == 1 ? "the following required argument was not provided: " + missing
                                          : "the following required arguments were not provided: " + missing);

    if (command.is_subcommand_required() && !matches.subcommand_name()) {
        Error error = failure(frame, ErrorKind::MissingSubcommand,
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

    for (const Arg& arg : command.args()) {
        if (matches.contains(arg.id())) continue;
        if (arg.is_flag()) {
            matches.record(arg.id(), ValueType::Bool, Matches::Value{{}, 0});
        } else if (arg.has_default()) {
            if (auto error = record(frame, arg, arg.get_default(), matches)) return error;
        }
    }
    return std::nullopt;
}

Error Parser::help_subcommand(const Frame& frame) {
    ++next_;  // "help"
    const Command* target = frame.command;
    std::vector<std::string_view> path = path_of(frame);
    for (; next_ < words_.size(); ++next_) {
        const std::string_view word = words_[next_];
        // "help help" and "help --help" ask for help about help: the help of where we are.
        if (word == "-h" || word == "--help" || (word == "help" && target->find_subcommand(word) == nullptr))
            break;
        const Command* child = target->find_subcommand(word);
        if (child == nullptr) {
            Error error(ErrorKind::InvalidSubcommand, "unrecognized subcommand " + in_quotes(word));
            error.with_usage(render_usage(*target, path));
            return error;
        }
        target = child;
        path.push_back(child->name());
    }
    return Error(ErrorKind::DisplayHelp, render_help(*target, path));
}

}  // namespace

std::variant<Matches, Error> parse(const Command& root, std::span<const std::string_view> argv) {
    const std::string_view bin_name = argv.empty() ? root.name() : bin_name_of(argv.front(), root.name());
    const std::span<const std::string_view> words = argv.empty() ? argv : argv.subspan(1);
    Parser parser(words);
    Matches matches;
    const Frame frame{&root, nullptr, bin_name};
    if (auto error = parser.parse_command(root, frame, matches)) return std::move(*error);
    return matches;
}

}  // namespace cmdline
