// SPDX-License-Identifier: MIT
#include <cmdline/error.hpp>

#include <cmdline/parse.hpp>

#include "output/error_text.hpp"
#include "output/sgr.hpp"
#include "read/program_name.hpp"

#include <utility>

namespace cmdline {

// Stores a failure's data and turns it into text. An Error pairs its kind with a State on the heap
// that it owns, holding the context and an optional usage. The with_ methods change that State in
// place, while message, tips and render build their text from it at each call and so show later
// additions. Help and version requests travel as errors too: they render as their bare message,
// and exit_code tells them from real failures.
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
    // With no default above, a compiler can warn when a new kind lacks a case.
    return "unknown";
}

// The text becomes the context's reason, so both constructors feed the same append_message path.
Error::Error(ErrorKind kind, std::string message) : kind_(kind), state_(new State()) {
    state_->context.reason = std::move(message);
}

Error::Error(ErrorKind kind, ErrorContext context)
    : kind_(kind), state_(new State{std::move(context), std::nullopt, {}}) {}

// Copies the State itself: two errors sharing one pointer would both delete it.
Error::Error(const Error& other) : kind_(other.kind_), state_(new State(*other.state_)) {}

Error& Error::operator=(const Error& other) {
    if (this != &other) {
        // The copy is made before the old State is deleted, so if it throws, this error is left
        // unchanged.
        State* copy = new State(*other.state_);
        delete state_;
        state_ = copy;
        kind_ = other.kind_;
    }
    return *this;
}

Error::~Error() { delete state_; }

std::string Error::message() const {
    std::string out;
    append_message(out, *this, false);
    return out;
}

std::vector<std::string> Error::tips() const {
    std::vector<std::string> out;
    out.reserve(state_->context.tips.size());
    for (const Tip& tip : state_->context.tips) {
        std::string text;
        append_tip(text, state_->context, tip, false);
        out.push_back(std::move(text));
    }
    return out;
}

// Replaces a usage already set, unlike with_root_usage, which keeps it.
Error& Error::with_usage(std::string usage) & {
    state_->usage = std::move(usage);
    return *this;
}

Error& Error::with_tip(std::string tip) & {
    state_->context.tips.push_back(Tip{TipKind::Stated, std::move(tip)});
    return *this;
}

namespace {

// Includes help shown because something was missing, which renders as help yet exits with 2.
bool is_display(ErrorKind kind) noexcept {
    return kind == ErrorKind::DisplayHelp || kind == ErrorKind::DisplayVersion
           || kind == ErrorKind::DisplayHelpOnMissingArgumentOrSubcommand;
}

}  // namespace

// Returns a reference, so the empty case needs a static vector that outlives the call. A path that
// is found belongs to this error's State and lasts no longer than it.
const std::vector<std::string>& Error::help_path() const noexcept {
    static const std::vector<std::string> none;
    return state_->context.rule == ErrorRule::HelpRequested ? state_->context.command_path : none;
}

// One rule names the program, whoever gives a failure its usage: the parser's usage stays as the
// parser wrote it, and a failure without one is named as the parser would name it.
Error& Error::with_root_usage(const Command& root) & {
    // Display kinds are skipped because render returns before it reaches the usage.
    if (state_->usage || is_display(kind_)) return *this;
    const std::string_view path[] = {root.name()};
    state_->usage = render_usage(root, path);
    return *this;
}

Error& Error::with_root_usage(const Command& root, std::span<const std::string_view> argv) & {
    if (state_->usage || is_display(kind_)) return *this;
    // Must be a named local: path holds a view into it while render_usage runs.
    const std::string program = program_name(root, argv);
    const std::string_view path[] = {program};
    state_->usage = render_usage(root, path);
    return *this;
}

std::string Error::render() const { return render(TextFormat{}); }

std::string Error::render(const TextFormat& format) const {
    if (is_display(kind_)) return message();
    const bool on = format.styled;
    std::string out;
    sgr::append_styled(out, "error:", sgr::error, on);
    out += ' ';
    append_message(out, *this, on);
    out += '\n';
    // The text so far ends in a line break, so the leading one here puts a blank line before each
    // tip.
    for (const Tip& tip : state_->context.tips) {
        out += "\n  ";
        sgr::append_styled(out, "tip:", sgr::valid, on);
        out += ' ';
        append_tip(out, state_->context, tip, on);
        out += '\n';
    }
    // The closing hint about '--help' is tied to the usage: an error without one ends after its
    // message and tips.
    if (state_->usage) {
        out += '\n';
        out += sgr::styled_usage(*state_->usage, on);
        out += "\n\nFor more information, try '--help'.\n";
    }
    return out;
}

// Help or a version that was asked for is a success; help shown for a missing argument or
// subcommand still gives 2.
int Error::exit_code() const noexcept {
    return kind_ == ErrorKind::DisplayHelp || kind_ == ErrorKind::DisplayVersion ? 0 : 2;
}

}  // namespace cmdline
