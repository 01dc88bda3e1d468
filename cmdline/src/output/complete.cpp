// SPDX-License-Identifier: MIT
// The candidates for the word under the cursor. The words before it are read by the parser
// itself, run leniently: a word it would refuse is passed over, so that completion still helps
// on a line that is not finished or not yet right, and it reports the state it is in where the
// words end (the command reached, "--", an option waiting for its value, the next positional).

#include <cmdline/complete.hpp>
#include <cmdline/environment.hpp>
#include <cmdline/matches.hpp>

#include "parse/parser.hpp"
#include "read/word_reading.hpp"
#include "tree/builtins.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

namespace {

using parsing::Cursor;

// A path gets the shell's file names; possible values are offered with their help; free
// text and numbers get nothing.
Completion value_completion(const Arg* arg, std::string_view typed, std::size_t prefix) {
    Completion out;
    if (arg == nullptr) return out;
    if (!arg->possible_values().empty()) {
        const std::string_view kept = typed.substr(0, prefix);
        for (const PossibleValue& value : arg->possible_values())
            if (value.name.view().starts_with(typed.substr(prefix)))
                out.candidates.push_back({std::string(kept) + std::string(value.name), value.help});
    } else if (detail::entry_of(arg->value_type()).offered == detail::Offered::Files) {
        out.files = true;
        out.prefix = typed.substr(0, prefix);
        out.value = typed.substr(prefix);
    }
    return out;
}

void offer(Completion& out, std::string_view typed, std::string word, std::string_view description) {
    if (word.starts_with(typed)) out.candidates.push_back({std::move(word), description});
}

// The place the parse reached, and the options named on the way.
struct Reached {
    const Cursor& at;
    std::span<const Arg* const> named;
};

void offer_option(Completion& out, const Arg& arg, const Reached& reached, std::string_view typed) {
    // An option that counts or appends may be given again; a negatable pair as often as wished.
    const bool again = arg.action() != ArgAction::Set || arg.is_negatable();
    if (!again && std::find(reached.named.begin(), reached.named.end(), &arg) != reached.named.end()) return;
    if (!arg.long_name().empty()) {
        offer(out, typed, "--" + std::string(arg.long_name()), arg.help());
        if (arg.is_negatable()) offer(out, typed, "--no-" + std::string(arg.long_name()), arg.help());
    }
    if (arg.short_name() != '\0') offer(out, typed, std::string{'-', arg.short_name()}, arg.help());
}

void offer_options(Completion& out, const Reached& reached, std::string_view typed) {
    const Frame& frame = *reached.at.frame;
    for (const Arg& arg : frame.command->args())
        if (!arg.is_positional()) offer_option(out, arg, reached, typed);
    for (const Frame* f = frame.parent; f != nullptr; f = f->parent)
        for (const Arg& arg : f->command->args())
            if (arg.is_global()) offer_option(out, arg, reached, typed);
    // The built-ins are offered by their long names only.
    for (const Arg& arg : builtins::args_of(*frame.command))
        offer(out, typed, "--" + std::string(arg.long_name()), arg.help());
}

void offer_commands(Completion& out, const Command& command, std::string_view typed, bool with_help) {
    for (const Command& child : command.subcommands())
        if (!child.is_hidden()) offer(out, typed, std::string(child.name()), child.about());
    if (!with_help) return;
    if (const Command* help = builtins::help_command_of(command))
        offer(out, typed, std::string(help->name()), help->about());
}

// What may stand at the cursor, from the state the parser is in there.
Completion candidates(const Reached& reached, std::string_view typed) {
    const Cursor& at = reached.at;
    const Frame& frame = *at.frame;
    const Command& command = *frame.command;
    Completion out;
    if (at.help_request) {
        offer_commands(out, command, typed, false);
        return out;
    }
    // The word is the value of the option before it, unless the parser would read it as an option.
    if (at.pending != nullptr && parsing::is_option_value(frame, *at.pending, typed))
        return value_completion(at.pending, typed, 0);
    if (!at.options_ended && !at.trailing_open && parsing::token_kind(typed) != parsing::TokenKind::Word) {
        // An unfinished word: "-" and "--" stand for any option.
        const parsing::Token token = parsing::read_word(typed);
        if (token.kind == parsing::TokenKind::Long && token.attached) {
            const Arg* arg = parsing::find_long(frame, token.name).arg;
            return arg != nullptr && !arg->is_flag() ? value_completion(arg, typed, 3 + token.name.size()) : out;
        }
        if (token.kind == parsing::TokenKind::Shorts && token.name.size() > 1) {  // -mVALUE or -m=VALUE
            const Arg* arg = parsing::find_short(frame, token.name.front()).arg;
            if (arg == nullptr || arg->is_flag()) return out;
            return value_completion(arg, typed, token.name[1] == '=' ? 3 : 2);
        }
        offer_options(out, reached, typed);
        return out;
    }
    if (!at.options_ended && !at.trailing_open && command.has_subcommands() && at.positional_index == 0) {
        offer_commands(out, command, typed, true);
        return out;
    }
    return value_completion(at.next_positional, typed, 0);
}

class Completer final : public parsing::CursorObserver {
public:
    explicit Completer(std::string_view typed) noexcept : typed_(typed) {}
    void named(const Arg& arg) override { named_.push_back(&arg); }
    void reached(const Cursor& cursor) override { out = candidates(Reached{cursor, named_}, typed_); }

    Completion out;

private:
    std::string_view typed_;
    std::vector<const Arg*> named_;  // so that an option given once is not offered again
};

}  // namespace

Completion complete(const Command& root, std::span<const std::string_view> words, std::size_t cursor) {
    if (words.empty()) return {};
    cursor = std::clamp<std::size_t>(cursor, 1, words.size());
    const std::string_view typed = cursor < words.size() ? words[cursor] : std::string_view{};
    // Nothing is checked where the words end, so no variable is ever read.
    const VariableList no_variables({});
    Completer completer(typed);
    parsing::ParseRun run(words.subspan(1, cursor - 1), no_variables, completer);
    Matches matches;
    // A word after which nothing can follow (a help request, an unknown subcommand) ends the
    // parse before the cursor: nothing is offered.
    (void)run.parse_command(Frame{&root, nullptr, root.name(), &matches});
    return std::move(completer.out);
}

std::string completion_variable(std::string_view program) {
    std::string out;
    for (const char c : program) {
        if (c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
        else
            out += '_';
    }
    return out + "_COMPLETE";
}

std::optional<Shell> shell_from_name(std::string_view name) noexcept {
    if (name == "bash") return Shell::Bash;
    if (name == "zsh") return Shell::Zsh;
    if (name == "fish") return Shell::Fish;
    if (name == "powershell") return Shell::PowerShell;
    return std::nullopt;
}

}  // namespace cmdline
