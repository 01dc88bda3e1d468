/*
 * Carries the outcome of a parse that did not yield matches: a kind, a message, tips and a usage
 * line, which render joins into the text to print. The with_ methods and complete change the
 * object in place and return it for chaining. The display kinds hold finished text in their
 * message, so complete and render leave them as they are.
 */
#include <cmdline/error.hpp>

#include <cmdline/parse.hpp>

#include "parser.hpp"

#include <utility>

namespace cmdline {

std::string_view to_string(ErrorKind kind) noexcept {
    switch (kind) {
        case ErrorKind::DisplayHelp: return "display help";
        case ErrorKind::DisplayVersion: return "display version";
        case ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand:
            return "display help on missing argument or subcommand";
        case ErrorKind::UnknownArgument: return "unknown argument";
        case ErrorKind::InvalidSubcommand: return "invalid subcommand";
        case ErrorKind::InvalidValue: return "invalid value";
        case ErrorKind::InvalidUtf8: return "invalid UTF-8";
        case ErrorKind::NoValue: return "no value";
        case ErrorKind::UnexpectedValue: return "unexpected value";
        case ErrorKind::ArgumentConflict: return "argument conflict";
        case ErrorKind::MissingRequiredArgument: return "missing required argument";
        case ErrorKind::MissingSubcommand: return "missing subcommand";
    }
    return "unknown";
}

Error::Error(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

Error& Error::with_usage(std::string usage) & {
    usage_ = std::move(usage);
    return *this;
}

Error& Error::with_tip(std::string tip) & {
    tips_.push_back(std::move(tip));
    return *this;
}

namespace {

bool is_display(ErrorKind kind) noexcept {
    return kind == ErrorKind::DisplayHelp || kind == ErrorKind::DisplayVersion
           || kind == ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand;
}

}  // namespace

// One rule names the program, whoever completes a failure: the parser's usage stays as the
// parser wrote it, and a failure without one is named as the parser would name it.
Error& Error::complete(const Command& root) & {
    // Usage that is already set wins, so calling complete a second time changes nothing.
    if (usage_ || is_display(kind_)) return *this;
    const std::string_view path[] = {root.name()};
    usage_ = render_usage(root, path);
    return *this;
}

Error& Error::complete(const Command& root, std::span<const std::string_view> argv) & {
    if (usage_ || is_display(kind_)) return *this;
    const std::string program = parsing::program_name(root, argv);
    // The view points into `program`, which therefore has to stay alive until render_usage
    // returns.
    const std::string_view path[] = {program};
    usage_ = render_usage(root, path);
    return *this;
}

std::string Error::render() const {
    if (is_display(kind_)) return message_;
    std::string out = "error: ";
    out += message_;
    out += '\n';
    for (const std::string& tip : tips_) {
        out += "\n  tip: ";
        out += tip;
        out += '\n';
    }
    // The hint about '--help' is tied to the usage, so an error that was never completed ends
    // after its message and tips.
    if (usage_) {
        out += '\n';
        out += *usage_;
        out += "\n\nFor more information, try '--help'.\n";
    }
    return out;
}

int Error::exit_code() const noexcept {
    // Help shown because something was missing still counts as a failure and gives 2, although
    // is_display groups it with the kinds that give 0.
    return kind_ == ErrorKind::DisplayHelp || kind_ == ErrorKind::DisplayVersion ? 0 : 2;
}

}  // namespace cmdline
