// SPDX-License-Identifier: MIT
#pragma once
// How words are read, shared by the parser and the completion walk so that the two can never
// disagree: what looks like an option, which argument an option word names (the command's
// own, a negated pair, or a global one of a command above), when the next word is an
// option's value, and which positional argument a word goes to.

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/matches.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace cmdline::parsing {

// The chain of commands from the root to the one being read, kept on the stack so that a
// parse allocates nothing for it; names are only collected when a message needs them.
// `matches` is where the command's own arguments are recorded (null for the completion walk).
struct Frame {
    const Command* command;
    const Frame* parent;
    std::string_view bin_name;
    Matches* matches = nullptr;
};

inline bool looks_like_option(std::string_view word) noexcept { return word.size() > 1 && word.front() == '-'; }

// An option word's argument: where it was declared (the frame whose command holds it) and
// whether it was named by its negated form `--no-<name>`.
struct Named {
    const Arg* arg = nullptr;
    const Frame* owner = nullptr;
    bool negated = false;
};

// "--name" or "--name=value", without the dashes.
struct LongWord {
    std::string_view name;
    std::optional<std::string_view> attached;
};
LongWord split_long(std::string_view word) noexcept;

// The argument `--name` names: the command's own, `--no-<name>` of its negatable flag, or a
// global argument of a command above it.
Named find_long(const Frame& frame, std::string_view name) noexcept;
// The argument `-x` names: the command's own or a global one of a command above it.
Named find_short(const Frame& frame, char letter) noexcept;

// Whether `word` is a negative number read as the value of an argument of `type`: the type is
// signed, and no short option in reach is a digit (which would make the word ambiguous).
bool is_negative_value(const Frame& frame, ValueType type, std::string_view word) noexcept;

// Whether the word after an option that wants a value is that value.
inline bool is_option_value(const Frame& frame, const Arg& arg, std::string_view word) noexcept {
    return !looks_like_option(word) || is_negative_value(frame, arg.value_type(), word);
}

// The positional argument that the positional word number `index` (from 0) of a command
// goes to; a list of values takes every word from its first on. Null when none is left.
const Arg* positional_at(const Command& command, std::size_t index) noexcept;

// Whether `word`, which looks like an option, is a negative number that the positional
// argument number `index` of the frame's command takes as its value.
inline bool is_negative_positional(const Frame& frame, std::size_t index, std::string_view word) noexcept {
    // Most option words start with a letter: no positional is looked up for them.
    if (word.size() < 2 || !((word[1] >= '0' && word[1] <= '9') || word[1] == '.')) return false;
    const Arg* arg = positional_at(*frame.command, index);
    return arg != nullptr && is_negative_value(frame, arg->value_type(), word);
}

}  // namespace cmdline::parsing
