// SPDX-License-Identifier: MIT
#pragma once
/// @file
/// A parse failure, as facts: its kind, the rule it broke and the context the parse found (the
/// command the line selected, the argument, the word as typed and where it came from, what was
/// expected, the candidates for a tip). Its text is written from them only when it is shown;
/// help and version requests are failures of their own kinds.

#include <cmdline/arg.hpp>
#include <cmdline/text_format.hpp>
#include <cmdline/value_source.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cmdline {

class Command;

namespace detail {
struct ErrorWriter;
}  // namespace detail

/// What ended a parse.
enum class ErrorKind : std::uint8_t {
    DisplayHelp,                               ///< -h, --help or the help subcommand
    DisplayVersion,                            ///< -V, --version
    DisplayHelpOnMissingArgumentOrSubcommand,  ///< nothing given to a command that wants something
    UnknownArgument,                           ///< an undeclared option, or a word too many
    InvalidSubcommand,                         ///< a word that names no subcommand
    InvalidValue,                              ///< a value that does not convert to its type
    InvalidUtf8,                               ///< a text value that is not valid UTF-8
    NoValue,                                   ///< an option with one value given none
    UnexpectedValue,                           ///< a flag given a value
    ArgumentConflict,                          ///< an option given more than once
    MissingRequiredArgument,                   ///< a required argument not given
    MissingSubcommand,                         ///< no subcommand given where one is required
};

/// The kind in words, e.g. "invalid value".
[[nodiscard]] std::string_view to_string(ErrorKind kind) noexcept;

/// The rule a failure broke: within its kind, what its message says.
enum class ErrorRule : std::uint8_t {
    Stated,                  ///< a program's own failure: its message as the program gave it
    HelpRequested,           ///< help asked for, or shown for a command given nothing
    VersionRequested,        ///< the version asked for
    UnexpectedArgument,      ///< a word no argument takes, or an undeclared option
    UnexpectedValue,         ///< a value given to an argument that takes none
    UnrecognizedSubcommand,  ///< a word that names no subcommand
    SubcommandNotInSet,      ///< a chosen subcommand that the program's set of commands lacks
    InvalidValue,            ///< a value its type, range or the program's own parser refuses: `refusal`
    NotAPossibleValue,       ///< a value that is none of `possible_values`
    NegativeNumber,          ///< a negative number after an option that takes none
    InvalidUtf8,             ///< a text value that is not valid UTF-8
    InvalidVariable,         ///< an environment variable's value that the program refuses: `reason`
    InvalidRequestPart,      ///< a part (`argument`) of a completion request (`variable`) refused: `reason`
    NoValue,                 ///< an option given no value
    UsedTwice,               ///< an argument given more than once
    UsedWith,                ///< an argument given with `others[0]`, which it conflicts with
    NotProvided,             ///< required arguments not given: `others`
    Requires,                ///< an argument given without `others[0]`, which it requires
    OneOfGroupRequired,      ///< none of the group `others` given
    SubcommandRequired,      ///< no subcommand given where one is required
};

/// Why a value was refused (ErrorRule::InvalidValue): the rule of its type it broke, its range,
/// or the program's own parser.
enum class ValueRefusal : std::uint8_t {
    Stated,        ///< the program's own value parser refused it, for the reason `reason`
    NoDigits,      ///< an integer with nothing in it
    SignAlone,     ///< an integer that is a sign alone
    NotDigits,     ///< an integer with other characters than decimal digits after its sign
    TooLarge,      ///< an integer above its type's largest
    TooSmall,      ///< an integer below its type's smallest
    NotDecimal,    ///< not a decimal number
    BeyondDouble,  ///< a decimal number beyond the largest double
    InvalidUtf8,   ///< a text that is not valid UTF-8
    EmptyPath,     ///< an empty path
    NotBool,       ///< neither "true" nor "false"
    NotPossible,   ///< none of the possible values
    OutOfRange,    ///< outside the argument's `range`
};

/// What a tip suggests.
enum class TipKind : std::uint8_t {
    Stated,             ///< a program's own tip: `word` is its whole text
    SimilarSubcommand,  ///< the subcommand `word`
    SimilarArgument,    ///< the option `word` ("--verbose")
    SimilarValue,       ///< the possible value `word`
    AfterDoubleDash,    ///< the failure's word, after "--"
    Attached,           ///< the failure's word attached to the option as it was written (`word`: "--limit", "-n")
    Subcommands,        ///< the failure's `candidates`, the subcommands to choose from
};

/// A tip: what it suggests, and the name it suggests.
struct Tip {
    TipKind kind = TipKind::Stated;  ///< what it suggests
    std::string word;                ///< the name it suggests, as TipKind says; the whole text when Stated
};

/// The facts of a failure, as the parse found them. Words are kept as they were typed; they
/// are escaped only when the failure is shown.
struct ErrorContext {
    ErrorRule rule = ErrorRule::Stated;  ///< the rule broken
    /// The command concerned, program name first ({"app", "remote", "add"}): the one the line
    /// selected, or whose help a help request shows. Empty when no command is known.
    std::vector<std::string> command_path;
    /// The argument concerned, as messages name it ("--limit <N>", "<ID>", "--no-cache"); empty
    /// when none is.
    std::string argument;
    /// The other arguments concerned, named likewise: the one conflicted with or required, the
    /// members of a group, the required ones not given.
    std::vector<std::string> others;
    /// The word at fault, as it was given.
    std::string word;
    ValueSource source = ValueSource::None;       ///< where `word` came from
    std::size_t position = 0;                     ///< its place in the argument vector, from the command line
    std::string variable;                         ///< the environment variable it was read from
    std::string reason;                           ///< what the program, or its value parser, stated
    ValueType value_type = ValueType::Text;       ///< the type a refused value was read as
    ValueRefusal refusal = ValueRefusal::Stated;  ///< why it was refused
    ValueRange range;                             ///< the argument's range, when it has one
    std::vector<std::string> possible_values;     ///< the values the argument takes, when it has a list
    std::vector<std::string> candidates;          ///< the names a tip lists
    std::vector<Tip> tips;                        ///< in order
};

/// A failure to show the user: what `parse` returns when the command line does not fit the
/// tree, or what a program makes of its own checks and gives the usage of the tree.
class Error {
public:
    /// A program's own failure of `kind`; `message` is the text after "error: ", as given.
    Error(ErrorKind kind, std::string message);
    /// A failure of `kind` with the facts `context`; the parse makes these.
    Error(ErrorKind kind, ErrorContext context);
    /// A copy of every fact and text.
    Error(const Error& other);
    /// @copydoc Error(const Error&)
    Error& operator=(const Error& other);
    /// Takes the facts of `other`, which may then only be assigned to or destroyed.
    Error(Error&& other) noexcept : kind_(other.kind_), state_(std::exchange(other.state_, nullptr)) {}
    /// @copydoc Error(Error&&)
    Error& operator=(Error&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(state_, other.state_);  // this one's facts go with `other`
        return *this;
    }
    ~Error();

    /// What ended the parse.
    [[nodiscard]] ErrorKind kind() const noexcept { return kind_; }
    /// The facts.
    [[nodiscard]] const ErrorContext& context() const noexcept { return state_->context; }
    /// The message, the text after "error: "; for the display kinds, the whole text to show.
    [[nodiscard]] std::string message() const;
    /// "Usage: ..." of the command concerned, once known.
    [[nodiscard]] const std::optional<std::string>& usage() const noexcept { return state_->usage; }
    /// The "tip:" lines, in order.
    [[nodiscard]] std::vector<std::string> tips() const;

    /// Sets the usage line.
    Error& with_usage(std::string usage) &;
    /// @copydoc with_usage(std::string)&
    Error&& with_usage(std::string usage) && { return std::move(with_usage(std::move(usage))); }

    /// Appends a "tip:" line, as given.
    Error& with_tip(std::string tip) &;
    /// @copydoc with_tip(std::string)&
    Error&& with_tip(std::string tip) && { return std::move(with_tip(std::move(tip))); }

    /// For a help display: the path of the command whose help it shows, program name first,
    /// so that the help can be laid out again for the stream that shows it. Empty otherwise.
    [[nodiscard]] const std::vector<std::string>& help_path() const noexcept;

    /// Gives a failure without usage the usage of the tree's root, so that it reads like a
    /// failure of the parser; the program is named after the root command. A failure that
    /// has its usage already (every one `parse` returns) keeps it, with the program name
    /// `parse` gave it; help and version displays are left as they are.
    Error& with_root_usage(const Command& root) &;
    /// @copydoc with_root_usage(const Command&)&
    Error&& with_root_usage(const Command& root) && { return std::move(with_root_usage(root)); }

    /// As with_root_usage(const Command&), but names the program as `parse` does for this argument
    /// vector: after the last path component of `argv[0]`, else after the root command.
    /// Use it for a program's own failures, so that their usage reads as the parser's does.
    Error& with_root_usage(const Command& root, std::span<const std::string_view> argv) &;
    /// @copydoc with_root_usage(const Command&, std::span<const std::string_view>)&
    Error&& with_root_usage(const Command& root, std::span<const std::string_view> argv) && {
        return std::move(with_root_usage(root, argv));
    }

    /// The full text a user sees: the help or version text for display kinds, otherwise
    /// "error: ...", tips, usage and a pointer to --help.
    [[nodiscard]] std::string render() const;
    /// The same laid out for a stream; styled when `format.styled` (a display keeps its text).
    [[nodiscard]] std::string render(const TextFormat& format) const;
    /// 0 for help and version displays that were asked for, 2 otherwise.
    [[nodiscard]] int exit_code() const noexcept;
    /// Whether render() belongs on stderr (every failure) rather than stdout (help and
    /// version that were asked for).
    [[nodiscard]] bool use_stderr() const noexcept { return exit_code() != 0; }

private:
    friend struct detail::ErrorWriter;  // the end of a parse: the usage and the display text

    // Kept in one block, so that a failure passed up through the parse moves as a pointer.
    struct State {
        ErrorContext context;
        std::optional<std::string> usage;
        std::string display;  // the help or version text, written from the tree when the parse ends
    };

    ErrorKind kind_;
    State* state_;  // owned; null only once moved from
};

}  // namespace cmdline
