// SPDX-License-Identifier: MIT
#pragma once
// How the tokens of words are read in the commands they stand in, for the parser (and so for
// completion, the parser run leniently): which argument an option word names (the command's
// own, a negated pair, a global one of a command above, or a built-in one), when the next
// word is an option's value, and which positional argument a word goes to.

#include <cmdline/arg.hpp>
#include <cmdline/command.hpp>
#include <cmdline/matches.hpp>

#include "read/token.hpp"
#include "tree/frame.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace cmdline::parsing {

// The argument an option word was found to name: where it was declared (the frame whose
// command holds it) and whether it was named by its negated form `--no-<name>`.
struct FoundArg {
    const Arg* arg = nullptr;
    const Frame* owner = nullptr;
    bool negated = false;
};

// The argument `--name` names: the command's own, `--no-<name>` of its negatable flag, or a
// global argument of a command above it, or a built-in one.
FoundArg find_long(const Frame& frame, std::string_view name) noexcept;
// The argument `-x` names: the command's own, a global one of a command above it, or a
// built-in one.
FoundArg find_short(const Frame& frame, char letter) noexcept;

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
// The positional argument a word goes to after "--" or inside a trailing list: the first that
// has no value yet or takes several. Null when none is left.
const Arg* free_positional(const Command& command, const Matches& matches) noexcept;

// Whether `word`, which looks like an option, is a negative number that the positional
// argument number `index` of the frame's command takes as its value.
inline bool is_negative_positional(const Frame& frame, std::size_t index, std::string_view word) noexcept {
    // Most option words start with a letter: no positional is looked up for them.
    if (word.size() < 2 || !((word[1] >= '0' && word[1] <= '9') || word[1] == '.')) return false;
    const Arg* arg = positional_at(*frame.command, index);
    return arg != nullptr && is_negative_value(frame, arg->value_type(), word);
}

}  // namespace cmdline::parsing
