// SPDX-License-Identifier: MIT
// The candidates for the word under the cursor. The words before it are walked with the
// parser's own reading of words (subcommands, options and their values, global and negated
// options, "--", lists of values), but leniently: a word the parser would refuse is passed
// over, so that completion still helps on a line that is not finished or not yet right.

#include <cmdline/complete.hpp>

#include "read/word_reading.hpp"
#include "tree/builtins.hpp"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

namespace {

using parsing::Frame;
using parsing::Named;

// Whether the option ends the parse where it stands (help, version): nothing can follow it.
bool ends_parse(const Arg& arg) noexcept {
    return arg.action() == ArgAction::Help || arg.action() == ArgAction::Version;
}

// Where the words before the cursor have led. The commands entered are chained as the
// parser chains them, so that an option word names the same argument for both.
struct Position {
    explicit Position(const Command& root) { frames.push_back(Frame{&root, nullptr, {}, nullptr}); }

    const Frame& frame() const { return frames.back(); }
    const Command& command() const { return *frames.back().command; }
    void enter(const Command& child) {
        frames.push_back(Frame{&child, &frames.back(), {}, nullptr});
        options_ended = trailing_open = false;
        positionals = 0;
    }

    std::deque<Frame> frames;    // a deque: a frame never moves, so each may point to the one above
    bool dead = false;           // nothing can follow (an unknown command, a finished help request)
    bool help_request = false;   // after the help subcommand: command names follow
    bool options_ended = false;  // after "--"
    bool trailing_open = false;  // a trailing list has its first value
    std::size_t positionals = 0;
    const Arg* value_of = nullptr;  // the word under the cursor is this option's value
    std::vector<const Arg*> given;  // the options met, so that one given once is not offered again
};

// Reads the option word words[i] (long, or a bundle of short ones) and the value it takes
// from the next word. Returns the index of the first word not taken.
std::size_t read_option(Position& at, std::span<const std::string_view> words, std::size_t i, std::size_t cursor) {
    const std::string_view word = words[i];
    const Frame& frame = at.frame();
    const Arg* needs_value = nullptr;
    if (word.starts_with("--")) {
        const parsing::LongWord long_word = parsing::split_long(word);
        const Named named = parsing::find_long(frame, long_word.name);
        if (named.arg == nullptr) return i + 1;
        if (ends_parse(*named.arg)) {
            at.dead = true;
            return i + 1;
        }
        at.given.push_back(named.arg);
        if (!named.arg->is_flag() && !long_word.attached) needs_value = named.arg;
    } else {
        for (std::size_t j = 1; j < word.size(); ++j) {
            const Arg* arg = parsing::find_short(frame, word[j]).arg;
            if (arg == nullptr) break;
            if (ends_parse(*arg)) {
                at.dead = true;
                break;
            }
            at.given.push_back(arg);
            if (arg->is_flag()) continue;
            if (j + 1 == word.size()) needs_value = arg;
            break;  // the rest of the word is the value
        }
    }
    if (needs_value == nullptr) return i + 1;
    // The value is the next word, unless the parser would read that word as an option.
    if (i + 1 == cursor) {
        const std::string_view current = cursor < words.size() ? words[cursor] : std::string_view{};
        if (parsing::is_option_value(frame, *needs_value, current)) at.value_of = needs_value;
        return i + 1;
    }
    return i + 1 < cursor && parsing::is_option_value(frame, *needs_value, words[i + 1]) ? i + 2 : i + 1;
}

Position walk(const Command& root, std::span<const std::string_view> words, std::size_t cursor) {
    Position at(root);
    for (std::size_t i = 1; i < cursor && !at.dead;) {
        const std::string_view word = words[i];
        if (at.help_request) {
            const Command* child = at.command().find_subcommand(word);
            if (child == nullptr)
                at.dead = true;
            else
                at.enter(*child);
            ++i;
            continue;
        }
        if (at.options_ended || at.trailing_open) {
            ++at.positionals;
            ++i;
            continue;
        }
        if (word == "--") {
            at.options_ended = true;
            ++i;
            continue;
        }
        if (parsing::looks_like_option(word)
            && !parsing::is_negative_positional(at.frame(), at.positionals, word)) {
            i = read_option(at, words, i, cursor);
            continue;
        }
        const Arg* slot = parsing::positional_at(at.command(), at.positionals);
        ++i;
        if (at.command().has_subcommands() && at.positionals == 0) {
            const Command* child = builtins::find_subcommand(at.command(), word);
            if (child != nullptr && builtins::is_help_command(*child)) {
                at.help_request = true;
                continue;
            }
            if (child != nullptr) {
                at.enter(*child);
                continue;
            }
            if (!at.command().has_positionals()) {
                at.dead = true;
                continue;
            }
        }
        if (slot != nullptr && slot->is_trailing()) at.trailing_open = true;
        if (slot == nullptr || !slot->is_multiple_values()) ++at.positionals;
    }
    return at;
}

// The positional argument the word under the cursor goes to.
const Arg* positional_here(const Command& command, const Position& at) {
    if (const Arg* arg = parsing::positional_at(command, at.positionals)) return arg;
    const Arg* last = nullptr;
    for (const Arg& arg : command.args())
        if (arg.is_positional()) last = &arg;
    return last != nullptr && last->takes_many() ? last : nullptr;
}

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

void offer_option(Completion& out, const Arg& arg, const Position& at, std::string_view typed) {
    // An option that counts or appends may be given again; a negatable pair as often as wished.
    const bool again = arg.action() != ArgAction::Set || arg.is_negatable();
    if (!again && std::find(at.given.begin(), at.given.end(), &arg) != at.given.end()) return;
    if (!arg.long_name().empty()) {
        offer(out, typed, "--" + std::string(arg.long_name()), arg.help());
        if (arg.is_negatable()) offer(out, typed, "--no-" + std::string(arg.long_name()), arg.help());
    }
    if (arg.short_name() != '\0') offer(out, typed, std::string{'-', arg.short_name()}, arg.help());
}

void offer_options(Completion& out, const Position& at, std::string_view typed) {
    for (const Arg& arg : at.command().args())
        if (!arg.is_positional()) offer_option(out, arg, at, typed);
    for (const Frame* f = at.frame().parent; f != nullptr; f = f->parent)
        for (const Arg& arg : f->command->args())
            if (arg.is_global()) offer_option(out, arg, at, typed);
    // The built-ins are offered by their long names only.
    for (const Arg& arg : builtins::args_of(at.command()))
        offer(out, typed, "--" + std::string(arg.long_name()), arg.help());
}

void offer_commands(Completion& out, const Command& command, std::string_view typed, bool with_help) {
    for (const Command& child : command.subcommands())
        if (!child.is_hidden()) offer(out, typed, std::string(child.name()), child.about());
    if (!with_help) return;
    if (const Command* help = builtins::help_command_of(command))
        offer(out, typed, std::string(help->name()), help->about());
}

}  // namespace

Completion complete(const Command& root, std::span<const std::string_view> words, std::size_t cursor) {
    if (words.empty()) return {};
    cursor = std::clamp<std::size_t>(cursor, 1, words.size());
    const std::string_view typed = cursor < words.size() ? words[cursor] : std::string_view{};
    const Position at = walk(root, words, cursor);
    const Command& command = at.command();
    Completion out;
    if (at.dead) return out;
    if (at.help_request) {
        offer_commands(out, command, typed, false);
        return out;
    }
    if (at.value_of != nullptr) return value_completion(at.value_of, typed, 0);
    if (!at.options_ended && !at.trailing_open && typed.starts_with('-')) {
        if (typed.starts_with("--")) {
            const parsing::LongWord long_word = parsing::split_long(typed);
            if (!long_word.attached) {
                offer_options(out, at, typed);
                return out;
            }
            const Arg* arg = parsing::find_long(at.frame(), long_word.name).arg;
            return arg != nullptr && !arg->is_flag() ? value_completion(arg, typed, 3 + long_word.name.size())
                                                     : out;
        }
        if (typed.size() > 2) {  // -mVALUE or -m=VALUE
            const Arg* arg = parsing::find_short(at.frame(), typed[1]).arg;
            if (arg == nullptr || arg->is_flag()) return out;
            return value_completion(arg, typed, typed[2] == '=' ? 3 : 2);
        }
        offer_options(out, at, typed);
        return out;
    }
    if (!at.options_ended && command.has_subcommands() && at.positionals == 0) {
        offer_commands(out, command, typed, true);
        return out;
    }
    return value_completion(positional_here(command, at), typed, 0);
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
