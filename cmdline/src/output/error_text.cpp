// SPDX-License-Identifier: MIT
// The sentences of the parser's failures. Every word that came from outside the program (the
// command line, the environment, the message of a program's own value parser) is escaped here,
// as it is written into the text.

#include "output/error_text.hpp"

#include "output/display.hpp"
#include "output/help_text.hpp"
#include "output/sgr.hpp"
#include "parse/values.hpp"

#include <cmdline/value_type.hpp>

#include <string_view>
#include <vector>

namespace cmdline {

namespace {

// 'word', escaped, styled inside the quotes.
void append_quoted(std::string& out, std::string_view word, std::string_view style, bool styled) {
    // The quotes stay outside the styled part, so the style covers just the word between them.
    out += '\'';
    // An empty word gets no style: a terminal would show nothing between the quotes either way.
    sgr::append_styled(out, display_word(word), style, styled && !word.empty());
    out += '\'';
}

// For words that are named but not at fault: passing false for the style switch makes the empty
// style irrelevant.
void append_quoted(std::string& out, std::string_view word) { append_quoted(out, word, {}, false); }

// Names are separated by ", " and escaped in both forms, since append_quoted escapes too. With
// quotes, {a, b} gives "'a', 'b'"; without, "a, b". An empty list appends nothing, so the sentence
// around it ends where the list would begin.
void append_list(std::string& out, const std::vector<std::string>& names, bool quoted) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        if (quoted)
            append_quoted(out, names[i]);
        else
            out += display_word(names[i]);
    }
}

// " from the environment variable NAME", where the word came from there.
void append_source(std::string& out, const ErrorContext& context) {
    // A word from any other source adds nothing, so callers can call this unconditionally in the
    // middle of a sentence; the leading space below belongs to the phrase for the same reason.
    if (context.source != ValueSource::Environment) return;
    out += " from the environment variable ";
    out += display_word(context.variable);
}

// Joins the names first and quotes the result once, so {app, remote} reads 'app remote' and not
// 'app' 'remote'. Escaping happens on the joined text, in append_quoted.
void append_path(std::string& out, const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& name : path) {
        if (!joined.empty()) joined += ' ';
        joined += name;
    }
    append_quoted(out, joined);
}

}  // namespace

// Picks the sentence by the context's rule, and each case reads just the context fields its
// sentence needs. Nothing is cleared, so the text goes after whatever `out` already holds. Each
// case returns on its own; a new rule needs its own case, or nothing is written for it.
void append_message(std::string& out, const Error& error, bool styled) {
    const ErrorContext& c = error.context();
    // The faulty word, the one part of a message that takes a style. Other quoted parts go through
    // the plain append_quoted.
    const auto word = [&] { append_quoted(out, c.word, sgr::invalid, styled); };
    switch (c.rule) {
        case ErrorRule::Stated: out += c.reason; return;
        // These requests have no sentence here: their text is what ErrorWriter::finish stored in
        // the state, so finish has to run first for there to be something to show.
        case ErrorRule::HelpRequested:
        case ErrorRule::VersionRequested: out += detail::ErrorWriter::display(error); return;
        case ErrorRule::UnexpectedArgument:
            out += "unexpected argument ";
            word();
            out += " found";
            return;
        case ErrorRule::UnexpectedValue:
            out += "unexpected value ";
            word();
            out += " for ";
            append_quoted(out, c.argument);
            out += " found; no more were expected";
            return;
        case ErrorRule::UnrecognizedSubcommand:
            out += "unrecognized subcommand ";
            word();
            return;
        case ErrorRule::SubcommandNotInSet:
            out += "the subcommand ";
            append_quoted(out, c.word);
            out += " wasn't recognized";
            return;
        case ErrorRule::InvalidValue:
        case ErrorRule::NotAPossibleValue:
        // Three rules share this opening and differ in what follows the argument. With the word
        // 300, the argument --level <N> and a largest value of 255, the result is "invalid value
        // '300' for '--level <N>': number too large: the largest allowed is 255".
        case ErrorRule::NegativeNumber:
            out += "invalid value ";
            word();
            append_source(out, c);
            out += " for ";
            append_quoted(out, c.argument);
            if (c.rule == ErrorRule::NotAPossibleValue) {
                // The list goes on a line of its own, indented by two spaces, so this message
                // spans two lines. The names are escaped but not quoted.
                out += "\n  [possible values: ";
                append_list(out, c.possible_values, false);
                out += ']';
            } else {
                out += ": ";
                if (c.rule == ErrorRule::NegativeNumber) {
                    out += "the number must not be negative";
                } else {
                    // The reason may quote the word, or come from the program's own parser.
                    std::string reason;
                    // Built in a separate string because append_refusal writes unescaped text; the
                    // whole reason is then escaped once. Writing straight into `out` would either
                    // skip the escaping or escape the parts already there a second time.
                    append_refusal(reason, c.refusal, c.value_type, c.range, c.word, c.reason);
                    out += display_word(reason);
                }
            }
            return;
        case ErrorRule::InvalidUtf8:
            // The word itself is left out of this sentence; the argument and, where it applies,
            // the environment variable identify the value.
            out += "invalid UTF-8 was detected in the value";
            append_source(out, c);
            out += " of ";
            append_quoted(out, c.argument);
            return;
        case ErrorRule::InvalidVariable:
            out += "invalid value ";
            word();
            out += " for the environment variable ";
            out += display_word(c.variable);
            out += ": ";
            out += display_word(c.reason);
            return;
        case ErrorRule::InvalidRequestPart:
            out += "invalid ";
            out += c.argument;
            out += ' ';
            word();
            out += " in the completion request (";
            out += display_word(c.variable);
            out += "): ";
            out += display_word(c.reason);
            return;
        case ErrorRule::NoValue:
            out += "a value is required for ";
            append_quoted(out, c.argument);
            out += " but none was supplied";
            return;
        case ErrorRule::UsedTwice:
            out += "the argument ";
            append_quoted(out, c.argument);
            out += " cannot be used multiple times";
            return;
        case ErrorRule::UsedWith:
        case ErrorRule::Requires:
            out += "the argument ";
            append_quoted(out, c.argument);
            out += c.rule == ErrorRule::UsedWith ? " cannot be used with " : " requires ";
            // Just the first of the other arguments is named. The empty check keeps front() from
            // being called on an empty vector; in that case the quotes hold nothing.
            append_quoted(out, c.others.empty() ? std::string_view{} : std::string_view(c.others.front()));
            return;
        case ErrorRule::NotProvided:
            // The singular is for exactly one name; the list is unquoted because each name may
            // carry its own brackets.
            out += c.others.size() == 1 ? "the following required argument was not provided: "
                                        : "the following required arguments were not provided: ";
            append_list(out, c.others, false);
            return;
        case ErrorRule::OneOfGroupRequired:
            out += "one of these arguments is required: ";
            append_list(out, c.others, true);
            return;
        case ErrorRule::SubcommandRequired:
            // Without a path there is no command to name, so the sentence has a form without a
            // subject instead of starting with empty quotes.
            if (c.command_path.empty()) {
                out += "a subcommand is required but one was not provided";
                return;
            }
            append_path(out, c.command_path);
            out += " requires a subcommand but one was not provided";
            return;
    }
}

// Turns a refusal code into a phrase that can follow "invalid value ...: ". The limits come from
// the table entry of `type`, while `range` and `word` matter for OutOfRange alone and `stated` for
// Stated alone. The result is raw text, which the caller must escape before showing it.
void append_refusal(std::string& out, ValueRefusal why, ValueType type, const ValueRange& range,
                    std::string_view word, std::string_view stated) {
    const detail::ValueTypeEntry& entry = detail::entry_of(type);
    // Signed and other integer types share the refusal codes but not the wording: '-' is offered
    // as a sign just for the signed ones.
    const bool is_signed = entry.rule == detail::WordRule::Signed;
    switch (why) {
        case ValueRefusal::Stated: out += stated; return;
        case ValueRefusal::NoDigits:
            out += is_signed ? "expected a signed integer, found no digits"
                             : "expected an unsigned integer, found nothing";
            return;
        // For a signed type a lone sign reads the same as no digits at all; for an unsigned one
        // the sentence names the '+' that was found.
        case ValueRefusal::SignAlone:
            out += is_signed ? "expected a signed integer, found no digits"
                             : "expected an unsigned integer, found '+' without digits";
            return;
        case ValueRefusal::NotDigits:
            out += is_signed ? "expected a signed integer: decimal digits, optionally after one '+' or '-'"
                             : "expected an unsigned integer: decimal digits, optionally after one '+'";
            return;
        case ValueRefusal::TooLarge:
            out += "number too large: the largest allowed is " + std::to_string(entry.largest);
            return;
        case ValueRefusal::TooSmall:
            // `below_zero` is the distance below zero, not a negative number, so the minus sign is
            // written as text: 128 gives "-128".
            out += "number too small: the smallest allowed is -" + std::to_string(entry.below_zero);
            return;
        case ValueRefusal::NotDecimal:
            out +=
                "expected a decimal number: an optional sign, digits with an optional fraction, an optional "
                "exponent";
            return;
        case ValueRefusal::BeyondDouble: out += "number out of the range of a double"; return;
        case ValueRefusal::InvalidUtf8: out += "invalid UTF-8"; return;
        case ValueRefusal::EmptyPath: out += "a path must not be empty"; return;
        case ValueRefusal::NotBool: out += "expected 'true' or 'false'"; return;
        case ValueRefusal::NotPossible: out += "not a possible value"; return;
        case ValueRefusal::OutOfRange:
            // The word goes in unescaped on purpose: append_message escapes the finished reason as
            // a whole, and escaping here too would double it.
            out += word;
            out += " is not in ";
            out += range_text(range);
            return;
    }
}

// Writes the advice for one tip. What the user could type instead is styled as valid, while the
// word they did type is quoted plainly, so the two stand apart in the same sentence.
void append_tip(std::string& out, const ErrorContext& context, const Tip& tip, bool styled) {
    const auto suggested = [&](std::string_view shown) { append_quoted(out, shown, sgr::valid, styled); };
    switch (tip.kind) {
        // A stated tip is a complete text already and is appended as it stands, without quotes or
        // style.
        case TipKind::Stated: out += tip.word; return;
        case TipKind::SimilarSubcommand:
            out += "a similar subcommand exists: ";
            suggested(tip.word);
            return;
        case TipKind::SimilarArgument:
            out += "a similar argument exists: ";
            suggested(tip.word);
            return;
        case TipKind::SimilarValue:
            out += "a similar value exists: ";
            suggested(tip.word);
            return;
        case TipKind::AfterDoubleDash:
            out += "to pass ";
            append_quoted(out, context.word);
            out += " as a value, use ";
            // The separator and the word share one pair of quotes, as they would be typed: for
            // --foo the tip reads "to pass '--foo' as a value, use '-- --foo'".
            suggested("-- " + context.word);
            return;
        case TipKind::Attached:
            out += "to pass ";
            append_quoted(out, context.word);
            out += " as the value, use ";
            // Here `tip.word` is the option and `context.word` the value: --pattern and -x give
            // '--pattern=-x', which keeps the value attached to its option.
            suggested(tip.word + "=" + context.word);
            return;
        case TipKind::Subcommands:
            out += "subcommands: ";
            // The names come from the context, not from the tip, whose word is unused for this
            // kind.
            append_list(out, context.candidates, false);
            return;
    }
}

namespace detail {

// Walks the tree along the context's command path and then fills either `display` or `usage`. With
// no path, or with a name the tree does not have, the error is left unchanged.
void ErrorWriter::finish(Error& error, const Command& root) {
    Error::State& state = *error.state_;
    const std::vector<std::string>& names = state.context.command_path;
    if (names.empty()) return;
    // These are views into the context's own strings, so `command_path` must not change while the
    // texts below are rendered.
    const std::vector<std::string_view> path(names.begin(), names.end());
    const Command* command = &root;
    bool inherited = false;  // whether a command above declares a global argument
    // path[0] is the program and stands for `root`, so the search starts at 1. The globals of a
    // command are checked before stepping down from it, which leaves out those of the command
    // finally reached: for {app, remote} just app is checked.
    for (std::size_t i = 1; i < path.size() && command != nullptr; ++i) {
        for (const Arg& arg : command->args()) inherited = inherited || arg.is_global();
        command = command->find_subcommand(path[i]);
    }
    if (command == nullptr) return;
    switch (state.context.rule) {
        case ErrorRule::HelpRequested:
            state.display = render_help(*command, path, TextFormat{}, inherited_globals(root, path));
            return;
        case ErrorRule::VersionRequested:
            // The program's name is paired with the version of the command that was reached, which
            // need not be the root.
            state.display = names.front() + " " + std::string(command->version()) + "\n";
            return;
        default: state.usage = render_usage(*command, path, inherited); return;
    }
}

}  // namespace detail

}  // namespace cmdline
