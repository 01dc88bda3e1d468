// SPDX-License-Identifier: MIT
#include <cmdline/error.hpp>

#include <cmdline/parse.hpp>

#include "output/sgr.hpp"
#include "parse/parser.hpp"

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

Error& Error::with_tip(std::string tip) & { return with_tip(std::move(tip), {}); }

Error& Error::with_tip(std::string tip, std::string suggestion) & {
    tips_.push_back(std::move(tip));
    tip_suggestions_.push_back(std::move(suggestion));
    return *this;
}

Error& Error::with_offending(std::string shown) & {
    offending_ = std::move(shown);
    return *this;
}

Error& Error::with_help_path(std::span<const std::string_view> path) & {
    help_path_.assign(path.begin(), path.end());
    return *this;
}

namespace {

bool is_display(ErrorKind kind) noexcept {
    return kind == ErrorKind::DisplayHelp || kind == ErrorKind::DisplayVersion
           || kind == ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand;
}

// Appends `text` with the quoted `word` in it styled (its first or last quoted occurrence).
void append_marked(std::string& out, std::string_view text, std::string_view word, std::string_view style, bool on,
                   bool last) {
    const std::string quoted = "'" + std::string(word) + "'";
    const std::size_t at = !on || word.empty() ? std::string_view::npos
                           : last              ? text.rfind(quoted)
                                               : text.find(quoted);
    if (at == std::string_view::npos) {
        out += text;
        return;
    }
    out += text.substr(0, at + 1);
    sgr::append_styled(out, word, style, true);
    out += text.substr(at + 1 + word.size());
}

}  // namespace

// One rule names the program, whoever gives a failure its usage: the parser's usage stays as the
// parser wrote it, and a failure without one is named as the parser would name it.
Error& Error::with_root_usage(const Command& root) & {
    if (usage_ || is_display(kind_)) return *this;
    const std::string_view path[] = {root.name()};
    usage_ = render_usage(root, path);
    return *this;
}

Error& Error::with_root_usage(const Command& root, std::span<const std::string_view> argv) & {
    if (usage_ || is_display(kind_)) return *this;
    const std::string program = parsing::program_name(root, argv);
    const std::string_view path[] = {program};
    usage_ = render_usage(root, path);
    return *this;
}

std::string Error::render() const { return render(TextFormat{}); }

std::string Error::render(const TextFormat& format) const {
    if (is_display(kind_)) return message_;
    const bool on = format.styled;
    std::string out;
    sgr::append_styled(out, "error:", sgr::error, on);
    out += ' ';
    append_marked(out, message_, offending_, sgr::invalid, on, false);
    out += '\n';
    for (std::size_t i = 0; i < tips_.size(); ++i) {
        out += "\n  ";
        sgr::append_styled(out, "tip:", sgr::valid, on);
        out += ' ';
        append_marked(out, tips_[i], tip_suggestions_[i], sgr::valid, on, true);
        out += '\n';
    }
    if (usage_) {
        out += '\n';
        out += sgr::styled_usage(*usage_, on);
        out += "\n\nFor more information, try '--help'.\n";
    }
    return out;
}

int Error::exit_code() const noexcept {
    return kind_ == ErrorKind::DisplayHelp || kind_ == ErrorKind::DisplayVersion ? 0 : 2;
}

}  // namespace cmdline
